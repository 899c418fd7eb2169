#include "ide/app/TForm1.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <algorithm>
#include <filesystem>

#include "ide/app/CommandDispatch.h"
#include "ide/app/EditorFile.h"
#include "ide/app/WindowLook.h"
#include "ide/app/TextEncoding.h"
#include "ide/compiler/BuildPipeline.h"
#include "ide/compiler/Compiler.h"

namespace tavix::ide {

const std::vector<std::string> InitialText = {
    "#import vars.lib",
    "#import main.lib",
    "",
    "//********/\\*********//",
    "//********/\\*********//",
    "//********/\\*********//",
    "",
    "proc main;  ",
    "object p:process;",
    "int $filename;",
    "$filename=\"winver.exe\";",
    "",
    "p.create(0,$filename,0,0,0);",
    "",
    "pause();",
    "",
    "",
    "return 0;",
};

namespace {

// A relative name: the started programs resolve it in the current folder, which they inherit as
// their working folder.
const char* const OpcodeFileName = "tovm.txt";

// The list box's lines, shown from the system's texts.
void FillList(QListWidget& list, const std::vector<std::string>& lines) {
  // Emptied first, so the list shows one build's result and not the sum of several.
  list.clear();
  for (const std::string& line : lines) list.addItem(DisplayText(line));
}

}  // namespace

TForm1::TForm1(TForm2& form2, IdeServices services, const std::string& commandLineFile)
    : central_(this),
      compilelog(&central_),
      code(CodeEditor::Kind::Source, &central_),
      SynGeneralSyn1(code.document()),
      form2_(form2),
      services_(std::move(services)),
      layout_(&central_) {
  SetUpWindow(*this, QStringLiteral("Form1"), QStringLiteral("Tavix - IDE v1.0"));

  StatusBar1 = statusBar();
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(19);
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  File1 = MainMenu1->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = AddItem(File1, "New1", "New", &TForm1::New1Click, EditorFocus::Take);
  Open1 = AddItem(File1, "Open1", "Open", &TForm1::Open1Click, EditorFocus::Take);
  SaveAs1 = AddItem(File1, "SaveAs1", "Save As", &TForm1::SaveAs1Click);
  Exit1 = AddItem(File1, "Exit1", "Exit", &TForm1::Exit1Click);
  Run1 = MainMenu1->addMenu(QStringLiteral("Run"));
  Run1->setObjectName(QStringLiteral("Run1"));
  Build1 = AddItem(Run1, "Build1", "Build", &TForm1::Build1Click, EditorFocus::Take);
  Run2 = AddItem(Run1, "Run2", "Run", &TForm1::Run2Click, EditorFocus::Take);
  Makeexecutable1 =
      AddItem(Run1, "Makeexecutable1", "Make executable", &TForm1::Makeexecutable1Click, EditorFocus::Take);
  Debug1 = MainMenu1->addMenu(QStringLiteral("Debug"));
  Debug1->setObjectName(QStringLiteral("Debug1"));
  DebugOff1 = AddItem(Debug1, "DebugOff1", "Debug: Off", &TForm1::DebugOff1Click);
  ShowOpcodes1 = AddItem(Debug1, "ShowOpcodes1", "Show Opcodes", &TForm1::ShowOpcodes1Click);

  code.setObjectName(QStringLiteral("code"));
  code.setFocusPolicy(Qt::ClickFocus);  // out of the Tab key's focus order; Tab goes into the text
  code.SetLines(InitialText);
  compilelog.setObjectName(QStringLiteral("compilelog"));
  compilelog.setFixedHeight(57);
  layout_.setContentsMargins(0, 0, 0, 0);
  layout_.setSpacing(7);
  layout_.addWidget(&code, 1);
  layout_.addWidget(&compilelog);
  setCentralWidget(&central_);
  code.setFocus();  // the first keys typed go into the text

  resize(870, 650);
  move(294, 172);

  RunCommand(services_.messages, [&] { FormCreate(commandLineFile); });
  DebugMode = false;  // off also when the file could not be loaded
  // The command-line file is taken as given; from now on imports, "tovm.txt" and the
  // started programs are all in the program's folder, from the first build on.
  MakeProgramFolderCurrent();
}

void TForm1::MakeProgramFolderCurrent() const {
  QDir::setCurrent(QFile::decodeName(QByteArray::fromStdString(services_.programFolder)));
}

QAction* TForm1::AddItem(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)(),
                         EditorFocus focus) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, [this, handler, focus] {
    RunCommand(services_.messages, [&] { (this->*handler)(); });
    if (focus == EditorFocus::Take) code.setFocus();  // whichever way the command ended
  });
  return action;
}

void TForm1::FormCreate(const std::string& commandLineFile) {
  if (!commandLineFile.empty()) EditorLoad(commandLineFile);
  DebugMode = false;
}

void TForm1::EditorLoad(const std::string& path) {
  // Reading comes before any change to the editor, so a file that cannot be read leaves text,
  // encoding and line-break style as they were.
  EditorFileText file = ReadEditorFile(path);
  // One encoding serves the whole file: a single line that is not valid UTF-8 turns all lines to
  // Latin-1, where each byte is one character. An empty file counts as UTF-8.
  const bool utf8 = std::all_of(file.lines.begin(), file.lines.end(),
                                [](const std::string& line) { return EncodingOf(line) == TextEncoding::Utf8; });
  // Set before the lines, which are turned into characters by this encoding.
  code.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1;
  code.SetLines(file.lines);
  code.lineBreak = file.lineBreak;
}

// Clears the text only; the encoding and line-break style of the last load stay in force for the
// next save.
void TForm1::New1Click() { code.clear(); }

void TForm1::Open1Click() {
  if (std::optional<std::string> name = services_.dialogs.AskOpenFileName()) EditorLoad(*name);
}

void TForm1::SaveAs1Click() {
  // A cancelled dialog gives no name, and nothing is written.
  if (std::optional<std::string> name = services_.dialogs.AskSaveFileName()) {
    WriteEditorFile(*name, code.Lines(), code.lineBreak);
  }
}

void TForm1::Exit1Click() { close(); }

void TForm1::ShowOpcodes1Click() {
  // Showing has no effect on a window that is already visible, so it is also raised above the
  // others and given the focus.
  form2_.show();
  form2_.raise();
  form2_.activateWindow();
}

void TForm1::DebugOff1Click() {
  DebugMode = !DebugMode;
  // The caption names the present state, not what a click will do: the first click after start
  // turns it to "Debug: On".
  DebugOff1->setText(DebugMode ? QStringLiteral("Debug: On") : QStringLiteral("Debug: Off"));
}

void TForm1::Build1Click() {
  const std::string saved = code.Text();
  const CodeEditor::Place place = code.CurrentPlace();  // before the merged text moves them
  bool showsMerged = false;
  // The saved text back, with the undo history as it was before the build.
  const auto giveTextBack = [&] {
    if (showsMerged) code.TakeBackLastStep();
    code.RestoreText(saved, place);
  };
  try {
    std::vector<std::string> lines = code.Lines();
    const std::vector<std::string> before = lines;
    const std::string merged = compiler::ImportMerge(lines);
    if (lines != before) {  // the editor shows the merged text meanwhile
      code.ReplaceLines(lines);
      showsMerged = true;
    }
    LineList prepared = compiler::PrepareLines(merged);
    Compile(prepared);
  } catch (...) {
    giveTextBack();
    throw;
  }
  giveTextBack();
}

void TForm1::Compile(LineList& preparedLines) {
  MakeProgramFolderCurrent();
  compiler::CompileResult result = compiler::Compile(preparedLines);
  if (result.stopped) {
    services_.messages.ShowMessage(DisplayText(result.stopMessage));
    return;
  }
  form2_.opcodes.encoding = EncodingOf(result.opcodeText);  // shown as the bytes suggest, like the lists
  form2_.opcodes.SetText(result.opcodeText);
  std::error_code ignored;
  compiler::SaveOpcodeFile(result.opcodeText, std::filesystem::current_path(ignored).string());
  compilelog.addItem(QStringLiteral("Builded!"));
  compilelog.setCurrentRow(compilelog.count() - 1);  // the newest entry in sight
  compilelog.scrollToItem(compilelog.currentItem());
  FillList(form2_.ListBox1, result.variableList);
  FillList(form2_.ListBox2, result.classList);
}

// Gives "tovm.txt" alone, or "tovm.txt" and "-d" while DebugMode is on.
std::vector<std::string> TForm1::RunArguments() const {
  std::vector<std::string> arguments = {OpcodeFileName};
  if (DebugMode) arguments.push_back("-d");
  return arguments;
}

void TForm1::Run2Click() {
  // An exception from the build leaves this handler at once, so the machine is not started then.
  Build1Click();
  services_.starter.Start("tavixvm", RunArguments());
}

void TForm1::Makeexecutable1Click() {
  Build1Click();
  services_.starter.Start("make.cmd", {OpcodeFileName});
}

}  // namespace tavix::ide

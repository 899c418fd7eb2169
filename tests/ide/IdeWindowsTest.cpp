// The windows of the IDE, offscreen: start, menus, file commands, the editor's
// highlighting, abbreviations and indentation, and the build's handling of the editor text.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "ide/app/AsmHighlighter.h"
#include "ide/app/CommandDispatch.h"
#include "ide/app/QtPlatformServices.h"
#include "ide/app/TavixHighlighter.h"
#include "tests/ide/IdeFixture.h"

using namespace tavix::ide;
using namespace tavix::ide::test;

namespace {

// The texts come as they are stored, so a mnemonic's '&' would show up in a comparison.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) texts << action->text();
  return texts;
}

// One letter for each character of a line: the look that the highlighter gave it.
//   K green bold   C green italic   S blue bold   Y black bold   b black   N navy
//   B bold, no colour of its own   ' ' no look of its own
QString LookOf(const QTextCharFormat& format) {
  // A format without a foreground also reports black here, so the colour alone cannot tell "no
  // colour" from "black"; the property test below does.
  const QString colour = format.foreground().color().name();
  const bool bold = format.fontWeight() == QFont::Bold;
  const bool italic = format.fontItalic();
  // This has to come before the test for black: a bold format without a colour is "B", not "Y".
  if (!format.hasProperty(QTextFormat::ForegroundBrush)) return bold ? QStringLiteral("B") : QStringLiteral(" ");
  // Green that is neither italic nor bold gives "?", which no expected mask contains, so an
  // unforeseen look fails the comparison instead of passing as a known one.
  if (colour == "#008000") return italic ? QStringLiteral("C") : (bold ? QStringLiteral("K") : QStringLiteral("?"));
  if (colour == "#0000ff" && bold) return QStringLiteral("S");
  if (colour == "#000080") return QStringLiteral("N");
  if (colour == "#000000") return bold ? QStringLiteral("Y") : QStringLiteral("b");
  return QStringLiteral("?");
}

// The looks of every line of a text, set into a document with the highlighter.
template <typename Highlighter>
QStringList Looks(const QString& text) {
  // The document is declared before the highlighter, so the highlighter is destroyed first, while
  // the document it is attached to still exists.
  QTextDocument document;
  Highlighter highlighter(&document);
  document.setPlainText(text);
  highlighter.rehighlight();  // a new highlighter does its first pass from the event loop
  QStringList looks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // The length of a block counts its separator too, hence the 1 less; an empty line gives an
    // empty mask.
    QString mask(block.length() - 1, QLatin1Char(' '));
    // A syntax highlighter puts its formats into the layout of the block and not into the
    // document's own character formats, so they are read from there. Characters outside every
    // range keep the blank.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      for (int i = range.start; i < range.start + range.length; ++i) mask[i] = LookOf(range.format)[0];
    }
    looks << mask;
  }
  return looks;
}

// Answers the file dialog that opens next: records how it was set up, then confirms name
// in it, or cancels it when name is empty or the dialog would refuse a missing file.
struct DialogAnswer {
  QString name;
  QFileDialog::FileMode mode = QFileDialog::Directory;
  QStringList filters;
  QString suffix;
  // Starts with the value that the test rejects, so a dialog that was never seen cannot pass as
  // one that asks nothing.
  bool asksBeforeOverwriting = true;
  // What the dialog had selected when it opened, read before a name is chosen in it.
  QStringList startNames;

  // Must be called before the dialog is opened: the call that opens it returns only when the
  // dialog is closed. The timer fires once, from the dialog's own event loop, so one call answers
  // one dialog. The lambda keeps a pointer to this object, which has to live until then.
  void Arm() {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      mode = dialog->fileMode();
      filters = dialog->nameFilters();
      suffix = dialog->defaultSuffix();
      asksBeforeOverwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      startNames = dialog->selectedFiles();
      // In the ExistingFile mode the dialog would answer a missing name with a warning and stay
      // open, and the test would hang. Cancelling lets it go on and fail at its comparison.
      if (name.isEmpty() || mode == QFileDialog::ExistingFile) {
        dialog->reject();
      } else {
        dialog->selectFile(name);
        // accept() is protected in QFileDialog but public in QDialog. The call through the base
        // class is virtual and still reaches the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the name
      }
    });
  }
};

}  // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without the
// ending, which then runs once for each row.
class IdeWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsWithTheInitialState();
  void LoadsTheFileOfTheCommandLine();
  void AMissingCommandLineFileIsReportedAndTheInitialTextStays();
  void DebugSwitchSetsCaptionAndRunArguments();
  void OpenAndSaveAsKeepTheLineBreakStyle_data();
  void OpenAndSaveAsKeepTheLineBreakStyle();
  void NewCancelAndFailedSaveLeaveTheTextAlone();
  void ShowOpcodesShowsTheSecondWindow();
  void ExitClosesTheMainWindow();
  void HighlightsTheTavixTokens_data();
  void HighlightsTheTavixTokens();
  void HighlightsOpcodesAsX86();
  void TypesIntoTheSourceEditor_data();
  void TypesIntoTheSourceEditor();
  void IndentAfterColonIsOneUndoStep();
  void AWordIsAnyRunOfNonBlankCharacters();
  void BuildGivesTheEditorItsTextBack();
  void BuildKeepsTheCaretAndTheViewWhereTheyWere();
  void AMissingImportStopsTheBuildAndRun();
  void ImportsAreReadFromTheProgramFolderFromTheFirstBuildOn();
  void AnOpcodeFileThatCannotBeCreatedIsReported();
  void TheErrorReportEndsWithAFullStop();
  void TheFileDialogsTakeAnyNameWithoutAQuestion();
  void TheMessageBoxesHoldTheirCaptionAndText();
};

void IdeWindowsTest::StartsWithTheInitialState() {
  Ide ide;
  TForm1& form = ide.form1;
  QCOMPARE(form.windowTitle(), QStringLiteral("Tavix - IDE v1.0"));
  QCOMPARE(Texts(form.MainMenu1->actions()), (QStringList{"File", "Run", "Debug"}));
  QCOMPARE(Texts(form.File1->actions()), (QStringList{"New", "Open", "Save As", "Exit"}));
  QCOMPARE(Texts(form.Run1->actions()), (QStringList{"Build", "Run", "Make executable"}));
  QCOMPARE(Texts(form.Debug1->actions()), (QStringList{"Debug: Off", "Show Opcodes"}));
  for (QMenu* menu : {form.File1, form.Run1, form.Debug1}) {
    for (const QAction* action : menu->actions()) {
      QVERIFY(action->shortcut().isEmpty());
      // The menus show neither shortcuts nor separators, and no text holds a mnemonic mark.
      QVERIFY(!action->isSeparator());
      QVERIFY(!action->text().contains('&'));
    }
  }
  QVERIFY(!form.DebugMode);
  QCOMPARE(form.code.Lines(), InitialText);
  // The comparison above would follow a change of InitialText; the fixed number does not.
  QCOMPARE(form.code.Lines().size(), size_t{18});
  QCOMPARE(form.code.lineBreak, LineBreak::CrLf);
  QCOMPARE(form.code.focusPolicy(), Qt::ClickFocus);
  // QFontInfo describes the font that was really found, where QFont would only repeat what was
  // asked for.
  QVERIFY(QFontInfo(form.code.font()).fixedPitch());
  QCOMPARE(form.compilelog.count(), 0);
  QVERIFY(ide.services.boxes.empty());

  TForm2& opcodes = ide.form2;
  QVERIFY(!opcodes.isVisible());
  QCOMPARE(opcodes.windowTitle(), QStringLiteral("Opcodes"));
  QCOMPARE(EditorLines(opcodes.opcodes), QStringList{"opcodes"});
  QCOMPARE(opcodes.Label1.text(), QStringLiteral("Variables"));
  QCOMPARE(opcodes.Label2.text(), QStringLiteral("Classes"));
  QCOMPARE(opcodes.ListBox1.count(), 0);
  QCOMPARE(opcodes.ListBox2.count(), 0);

  // The source editor's gutter follows the number of digits; the Opcodes window's is fixed.
  const int narrow = form.code.GutterWidth();
  // Both widths are taken before the texts are replaced. Going from 18 lines to 12345 takes the
  // line numbers from two digits to five, which must widen the first gutter and leave the second
  // as it was.
  const int fixed = opcodes.opcodes.GutterWidth();
  form.code.SetLines(std::vector<std::string>(12345, "x"));
  opcodes.opcodes.SetLines(std::vector<std::string>(12345, "x"));
  QVERIFY(form.code.GutterWidth() > narrow);
  QCOMPARE(opcodes.opcodes.GutterWidth(), fixed);
}

void IdeWindowsTest::LoadsTheFileOfTheCommandLine() {
  Folder folder;
  folder.Write("prog.tav", "proc main\nreturn 0\n");
  Ide ide(folder.File("prog.tav"));
  // The break at the end of the file counts as the start of one more line, so two lines of text
  // give three in the editor.
  QCOMPARE(EditorLines(ide.form1.code), (QStringList{"proc main", "return 0", ""}));
  QCOMPARE(ide.form1.code.lineBreak, LineBreak::Lf);
  QVERIFY(ide.services.boxes.empty());
}

void IdeWindowsTest::AMissingCommandLineFileIsReportedAndTheInitialTextStays() {
  Folder folder;
  Ide ide(folder.File("missing.tav"));
  // The file is loaded while the main window is being constructed, so its error box is there
  // before any command is given.
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  QVERIFY(ide.services.boxes[0].error);
  QCOMPARE(ide.services.boxes[0].text,
           QString::fromStdString("Cannot open file \"" + folder.File("missing.tav") + "\". No such file or directory."));
  QCOMPARE(ide.form1.code.Lines(), InitialText);
  QVERIFY(!ide.form1.DebugMode);
}

void IdeWindowsTest::DebugSwitchSetsCaptionAndRunArguments() {
  Ide ide;
  TForm1& form = ide.form1;
  // New empties the editor, so the builds below need no library in the program's folder.
  form.New1->trigger();
  form.Run2->trigger();
  form.DebugOff1->trigger();
  QVERIFY(form.DebugMode);
  QCOMPARE(form.DebugOff1->text(), QStringLiteral("Debug: On"));
  form.Run2->trigger();
  // Debug is still on here, yet make.cmd gets no "-d" in the expected list: the switch only
  // touches the arguments of Run.
  form.Makeexecutable1->trigger();
  form.DebugOff1->trigger();
  QVERIFY(!form.DebugMode);
  QCOMPARE(form.DebugOff1->text(), QStringLiteral("Debug: Off"));
  form.Run2->trigger();
  const std::vector<StartedProgram> expected = {
      {"tavixvm", {"tovm.txt"}},
      {"tavixvm", {"tovm.txt", "-d"}},
      {"make.cmd", {"tovm.txt"}},
      {"tavixvm", {"tovm.txt"}},
  };
  QVERIFY(ide.services.starts == expected);
  QVERIFY(ide.services.boxes.empty());
  // Every build made the program's folder current and wrote "tovm.txt" there.
  QCOMPARE(QDir::currentPath().toStdString(), ide.program.Path());
  QVERIFY(ide.program.Has("tovm.txt"));
  // Three runs and one Make executable: each of them builds first and logs its build.
  QCOMPARE(form.compilelog.count(), 4);
}

// Each row holds the bytes of a file, the lines that the editor must show and the bytes that Save
// As must write. The two byte columns differ only in the row with mixed breaks.
void IdeWindowsTest::OpenAndSaveAsKeepTheLineBreakStyle_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArrayList>("lines");
  QTest::addColumn<QByteArray>("saved");
  QTest::newRow("LF") << QByteArray("a\nb") << QByteArrayList{"a", "b"} << QByteArray("a\nb");
  QTest::newRow("LF, final break") << QByteArray("a\nb\n") << QByteArrayList{"a", "b", ""} << QByteArray("a\nb\n");
  // Two CRs in a row are two breaks with an empty line between them.
  QTest::newRow("CR") << QByteArray("a\r\rb\r") << QByteArrayList{"a", "", "b", ""} << QByteArray("a\r\rb\r");
  QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"} << QByteArray("a\r\nb");
  // A file that mixes the styles is saved with CR LF throughout.
  QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << QByteArrayList{"a", "b", "c", "d"}
                         << QByteArray("a\r\nb\r\nc\r\nd");
  QTest::newRow("no break") << QByteArray("abc") << QByteArrayList{"abc"} << QByteArray("abc");
  QTest::newRow("empty") << QByteArray("") << QByteArrayList{""} << QByteArray("");
  // The explicit lengths are needed because a QByteArray made from a bare literal ends at the
  // first NUL: five bytes for the file, three for its first line.
  QTest::newRow("NUL") << QByteArray("a\0b\nc", 5) << QByteArrayList{QByteArray("a\0b", 3), "c"}
                       << QByteArray("a\0b\nc", 5);
  // 0xE9 before a line break is not valid UTF-8; the byte must come back as it was and not as a
  // replacement character.
  QTest::newRow("Latin-1") << QByteArray("caf\xe9\n") << QByteArrayList{"caf\xe9", ""} << QByteArray("caf\xe9\n");
  QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QByteArrayList{"caf\xc3\xa9"} << QByteArray("caf\xc3\xa9");
  // Valid UTF-8, but characters that the text document takes as its own separators.
  QTest::newRow("U+2029") << QByteArray("a\xe2\x80\xa9" "b\nc") << QByteArrayList{"a\xe2\x80\xa9" "b", "c"}
                          << QByteArray("a\xe2\x80\xa9" "b\nc");
  QTest::newRow("U+FDD0, U+FDD1") << QByteArray("\xef\xb7\x90x\xef\xb7\x91\r\n\xc3\xa9")
                                  << QByteArrayList{"\xef\xb7\x90x\xef\xb7\x91", "\xc3\xa9"}
                                  << QByteArray("\xef\xb7\x90x\xef\xb7\x91\r\n\xc3\xa9");
}

void IdeWindowsTest::OpenAndSaveAsKeepTheLineBreakStyle() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArrayList, lines);
  QFETCH(QByteArray, saved);
  Ide ide;
  ide.start.Write("in.tav", file.toStdString());
  ide.services.openAnswers = {ide.start.File("in.tav")};
  ide.form1.Open1->trigger();
  // The lines are compared as bytes: a QString made from the Latin-1 row would turn the invalid
  // byte into a replacement character and hide a difference.
  QByteArrayList got;
  for (const std::string& line : ide.form1.code.Lines()) got << QByteArray::fromStdString(line);
  QCOMPARE(got, lines);
  // Saving goes to a second name, so the bytes read back cannot be those of the input file. Both
  // names are absolute, as the IDE makes its program's folder current.
  ide.services.saveAnswers = {ide.start.File("out.tav")};
  ide.form1.SaveAs1->trigger();
  QCOMPARE(QByteArray::fromStdString(ide.start.Read("out.tav")), saved);
  QVERIFY(ide.services.boxes.empty());
}

void IdeWindowsTest::NewCancelAndFailedSaveLeaveTheTextAlone() {
  Ide ide;
  TForm1& form = ide.form1;
  // Open, then Cancel: the text stays; Save As, then Cancel: nothing is written.
  form.Open1->trigger();
  QCOMPARE(form.code.Lines(), InitialText);
  form.SaveAs1->trigger();
  // The folder had no files at the start, so an empty list shows that the cancelled Save As
  // created none.
  QCOMPARE(QDir(QString::fromStdString(ide.start.Path())).entryList(QDir::Files), QStringList{});

  // A file that cannot be created is the IDE error report; the editor keeps its text.
  const std::string unreachable = ide.start.File("no/such/folder.tav");
  ide.services.saveAnswers = {unreachable};
  form.SaveAs1->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  QVERIFY(ide.services.boxes[0].error);
  QCOMPARE(ide.services.boxes[0].text,
           QString::fromStdString("Cannot create file \"" + unreachable + "\". No such file or directory."));
  QCOMPARE(form.code.Lines(), InitialText);

  // New keeps the line-break style of the file loaded last; New then Save As writes nothing.
  ide.start.Write("lf.tav", "a\nb");
  ide.services.openAnswers = {ide.start.File("lf.tav")};
  form.Open1->trigger();
  form.New1->trigger();
  QCOMPARE(form.code.Text(), std::string());
  ide.services.saveAnswers = {ide.start.File("empty.tav")};
  form.SaveAs1->trigger();
  // An empty editor holds one empty line and no break, so the file has no bytes at all.
  QCOMPARE(ide.start.Read("empty.tav"), std::string());
  form.code.SetLines({"x", "y"});
  ide.services.saveAnswers = {ide.start.File("xy.tav")};
  form.SaveAs1->trigger();
  // Neither New nor SetLines resets the style: the LF of lf.tav still joins the lines, where the
  // initial style would have given "x\r\ny".
  QCOMPARE(ide.start.Read("xy.tav"), std::string("x\ny"));
}

void IdeWindowsTest::ShowOpcodesShowsTheSecondWindow() {
  Ide ide;
  ide.form1.show();
  ide.form1.ShowOpcodes1->trigger();
  QVERIFY(ide.form2.isVisible());
  QVERIFY(ide.form1.isVisible());
  QCOMPARE(EditorLines(ide.form2.opcodes), QStringList{"opcodes"});
  // Closing only hides the window, which is a member of the Ide; its text stays, and so does the
  // main window.
  ide.form2.close();
  QVERIFY(!ide.form2.isVisible());
  QVERIFY(ide.form1.isVisible());
  QCOMPARE(EditorLines(ide.form2.opcodes), QStringList{"opcodes"});
}

void IdeWindowsTest::ExitClosesTheMainWindow() {
  Ide ide;
  ide.form1.show();
  ide.form1.Exit1->trigger();
  QVERIFY(!ide.form1.isVisible());
  // Exit asks nothing about the text in the editor.
  QVERIFY(ide.services.boxes.empty());
}

void IdeWindowsTest::HighlightsTheTavixTokens_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("looks");
  // Case does not matter for keywords, and _self is one, while endclass gets the look of an
  // ordinary name.
  QTest::newRow("keywords in any case") << "proc Main;PROC If endclass _self"
                                        << QStringList{"KKKK bbbbYKKKK KK bbbbbbbb KKKKK"};
  // A keyword has to be the whole word: "ending" and "interval" begin with one and stay plain.
  QTest::newRow("keyword inside a word") << "endif ending interval" << QStringList{"KKKKK bbbbbb bbbbbbbb"};
  QTest::newRow("comment to the line end") << "x=1; // proc" << QStringList{"bYbY CCCCCCC"};
  QTest::newRow("import line keeps the plain look") << "#import vars.lib" << QStringList{"                "};
  // The semicolon inside the quotes belongs to the string, and a string that is not closed runs to
  // the end of its line.
  QTest::newRow("strings") << "$s=\"a;b\" \"open" << QStringList{"YbYSSSSS SSSSS"};
  QTest::newRow("comment marker in a string") << "\"//x\"y" << QStringList{"SSSSSb"};
  // A '$' followed by hexadecimal digits is a number as a whole, so $1F is "bbb"; x is no such
  // digit, so $x is a symbol and a name, "Yb".
  QTest::newRow("numbers") << "12 $1F $x 0x1F" << QStringList{"bb bbb Yb bbbb"};
  QTest::newRow("the initial comment line") << "//********/\\*********//"
                                            << QStringList{"CCCCCCCCCCCCCCCCCCCCCCC"};
  // Three kinds of block comment, each closed on the line after the one that opens it, so the
  // highlighter has to carry its state from line to line, and to know which kind is open.
  QTest::newRow("comments across lines") << "a /* b\nc */ d (* e\nf *) { g\nh } i"
                                         << QStringList{"b CCCC", "CCCC b CCCC", "CCCC CCC", "CCC b"};
  // The variable $f looks like a number here, "bb", because f is a hexadecimal digit.
  QTest::newRow("symbols") << "p.create(0,$f);" << QStringList{"bYbbbbbbYbYbbYY"};
}

void IdeWindowsTest::HighlightsTheTavixTokens() {
  QFETCH(QString, text);
  QFETCH(QStringList, looks);
  QCOMPARE(Looks<TavixHighlighter>(text), looks);
}

void IdeWindowsTest::HighlightsOpcodesAsX86() {
  const QString text = "PUSH $14\nMOV $15 $0\nPOP1\nCALL c  puts\nSTR \"a b\"\nEVAL 12+x\n::main\nRET";
  // Only words that are x86 instructions too are bold: PUSH, MOV, CALL, STR and RET, but not POP1
  // or EVAL. Of $14 the digits are navy and the '$' has no look. Strings are green and bold.
  QCOMPARE(Looks<AsmHighlighter>(text), (QStringList{"BBBB  NN", "BBB  NN  N", "    ", "BBBB        ",
                                                      "BBB KKKKK", "     NN  ", "      ", "BBB"}));
}

void IdeWindowsTest::TypesIntoTheSourceEditor_data() {
  // "\n" stands for the Enter key, "\t" for the Tab key; every other character is typed.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("lines");
  // The key that ends a word first completes the abbreviation before it and then does its own
  // work, here the line break.
  QTest::newRow("endl, Enter") << "endl\n" << QStringList{"endloop", ""};
  QTest::newRow("PRO, blank") << "PRO " << QStringList{"PROC "};
  QTest::newRow("proc, blank") << "proc " << QStringList{"proc "};
  QTest::newRow("Obj, colon") << "Obj:" << QStringList{"Object:"};
  // A word in mixed case that matches neither spelling of the rows above is replaced in small
  // letters.
  QTest::newRow("mixed case as listed") << "oBJ " << QStringList{"object "};
  QTest::newRow("ret, semicolon") << "ret;" << QStringList{"return 0;"};
  // The Tab counts from the completed word: two blanks and "ENDCLASS;" fill 11 columns, and five
  // blanks lead to the tab stop at 16.
  QTest::newRow("endcl, Tab") << "  ENDCL\t" << QStringList{"  ENDCLASS;     "};
  // The word before the blank is "x.pro" as a whole; its ending is not looked up by itself.
  QTest::newRow("the whole run only") << "x.pro " << QStringList{"x.pro "};
  QTest::newRow("a digit is no trigger") << "cla1 " << QStringList{"cla1 "};
  QTest::newRow("Enter after a colon") << "object p:\n" << QStringList{"object p:", "    "};
  // Blanks after the colon do not hide it. The new line takes over the two leading blanks and adds
  // four, six in all.
  QTest::newRow("Enter after a colon and blanks") << "  x:  \n" << QStringList{"  x:  ", "      "};
  QTest::newRow("leading blanks taken over") << "   y\n" << QStringList{"   y", "   "};
  QTest::newRow("a colon alone") << ":\n" << QStringList{":", "    "};
  // Tab stops lie eight columns apart: "ab" is filled up with six blanks to column 8, and the c
  // after it with seven to column 16.
  QTest::newRow("Tab to the next tab stop") << "ab\tc\t" << QStringList{"ab      c       "};
}

void IdeWindowsTest::TypesIntoTheSourceEditor() {
  QFETCH(QString, typed);
  QFETCH(QStringList, lines);
  Ide ide;
  CodeEditor& code = ide.form1.code;
  // Without this the initial text would stand among the compared lines.
  ide.form1.New1->trigger();
  // The characters are sent one at a time, as the editor acts on single keys: a word is completed
  // by the key after it.
  for (QChar c : typed) {
    if (c == '\n') {
      QTest::keyClick(&code, Qt::Key_Return);
    } else if (c == '\t') {
      QTest::keyClick(&code, Qt::Key_Tab);
    } else {
      QTest::keyClicks(&code, QString(c));
    }
  }
  QCOMPARE(EditorLines(code), lines);
}

void IdeWindowsTest::IndentAfterColonIsOneUndoStep() {
  Ide ide;
  CodeEditor& code = ide.form1.code;
  ide.form1.New1->trigger();
  QTest::keyClicks(&code, "if:");
  QTest::keyClick(&code, Qt::Key_Return);
  QCOMPARE(EditorLines(code), (QStringList{"if:", "    "}));
  // A single undo must take back the line break together with the four blanks. As two steps it
  // would leave "if:" and an empty line.
  code.undo();
  QCOMPARE(EditorLines(code), QStringList{"if:"});
}

void IdeWindowsTest::AWordIsAnyRunOfNonBlankCharacters() {
  Ide ide;
  CodeEditor& code = ide.form1.code;
  // The first word has 15 characters, so with the two blanks x is at 17 and the line ends at 18.
  // The second line starts at 19 and ends at 20.
  code.SetLines({"p.create(0,$f);  x", "y"});
  QTextCursor cursor = code.textCursor();
  cursor.setPosition(0);
  code.setTextCursor(cursor);
  QList<int> stops;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(&code, Qt::Key_Right, Qt::ControlModifier);
    stops << code.textCursor().position();
  }
  QCOMPARE(stops, (QList<int>{17, 18, 19, 20}));  // x; the line end; the next line; its end
  stops.clear();
  for (int i = 0; i < 4; ++i) {
    // With Shift held the selection grows from its anchor at 20 back to the start of the text,
    // which the selected text below confirms.
    QTest::keyClick(&code, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    stops << code.textCursor().position();
  }
  QCOMPARE(stops, (QList<int>{19, 18, 17, 0}));
  // selectedText() gives U+2029 in place of a line break.
  QCOMPARE(code.textCursor().selectedText(), QStringLiteral("p.create(0,$f);  x") + QChar(0x2029) + "y");

  ide.form1.resize(870, 650);
  ide.form1.show();
  // The place of a character in the window is only reliable once the window is shown and laid out.
  QVERIFY(QTest::qWaitForWindowExposed(&ide.form1));
  // This moves the test's own copy of the cursor. The editor's caret stays where it is, and
  // cursorRect() only uses the copy to find the point.
  cursor.setPosition(4);
  const QPoint inWord = code.cursorRect(cursor).center();
  // cursorRect() counts from the corner of the viewport, which is also the widget that receives
  // the mouse events of a text editor.
  QTest::mouseDClick(code.viewport(), Qt::LeftButton, Qt::NoModifier, inWord);
  // The selection ends with the word at 15, while Ctrl+Right went on over the blanks to 17.
  QCOMPARE(code.textCursor().selectedText(), QStringLiteral("p.create(0,$f);"));
}

void IdeWindowsTest::BuildGivesTheEditorItsTextBack() {
  Ide ide;
  ide.program.Write("a.lib", "int $a");
  TForm1& form = ide.form1;
  // The last line empty: its text ends with the CR LF that joined the last two lines, and
  // set back it gives no empty last line.
  form.code.SetLines({"#import a.lib", "int $b", ""});
  form.Build1->trigger();
  QCOMPARE(EditorLines(form.code), (QStringList{"#import a.lib", "int $b"}));
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(Items(form.compilelog), QStringList{"Builded!"});
  QVERIFY(ide.program.Has("tovm.txt"));
  // The opcode file belongs in the program's folder, not in the one in which the IDE was started.
  QVERIFY(!ide.start.Has("tovm.txt"));
  QVERIFY(EditorLines(ide.form2.opcodes) != QStringList{"opcodes"});
  QVERIFY(ide.form2.ListBox1.count() > 0);
  // The text declares no class; the list is filled all the same, with an empty entry.
  QVERIFY(ide.form2.ListBox2.count() > 0);
  // The opcode file holds what the Opcodes window shows, every line followed by CR LF.
  QCOMPARE(QByteArray::fromStdString(ide.program.Read("tovm.txt")),
           QByteArray::fromStdString(tavix::LineList(ide.form2.opcodes.Text()).Text()));
}

void IdeWindowsTest::BuildKeepsTheCaretAndTheViewWhereTheyWere() {
  Ide ide;
  ide.program.Write("a.lib", "int $a");
  TForm1& form = ide.form1;
  std::vector<std::string> lines = {"#import a.lib"};
  // With the import line first there are 201 lines, more than the window can show, so there is
  // something to scroll.
  for (int i = 0; i < 200; ++i) lines.push_back("int $v" + std::to_string(i));
  form.code.SetLines(lines);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTextCursor cursor = form.code.textCursor();
  // Block 150 is "int $v149", and 3 puts the caret right behind "int", away from both ends of the
  // line, so a caret restored only to its line would be noticed.
  cursor.setPosition(form.code.document()->findBlockByNumber(150).position() + 3);
  form.code.setTextCursor(cursor);
  form.code.centerCursor();
  const int scroll = form.code.verticalScrollBar()->value();
  // A view still at the top would also pass the last comparison if the build reset it, so the test
  // insists on a real scroll first.
  QVERIFY(scroll > 0);
  form.Build1->trigger();  // the import puts a file in front meanwhile
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(form.code.textCursor().blockNumber(), 150);
  QCOMPARE(form.code.textCursor().positionInBlock(), 3);
  QCOMPARE(form.code.verticalScrollBar()->value(), scroll);
}

void IdeWindowsTest::AMissingImportStopsTheBuildAndRun() {
  Ide ide;
  TForm1& form = ide.form1;
  // The second library is there, so the report can only be about the first, and one missing import
  // is enough to end the command.
  ide.program.Write("b.lib", "int $b");
  form.code.SetLines({"#import a.lib", "#import b.lib", "int $c"});
  const std::string before = form.code.Text();
  form.Run2->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  QVERIFY(ide.services.boxes[0].error);
  QCOMPARE(ide.services.boxes[0].text,
           QString::fromStdString("Cannot open file \"" + ide.program.File("a.lib") + "\". No such file or directory."));
  QCOMPARE(form.code.Text(), before);
  // Unlike a compile stop, after which Run starts the machine on the older file, a missing import
  // ends Run and Make executable before anything is started.
  QVERIFY(ide.services.starts.empty());
  QCOMPARE(form.compilelog.count(), 0);
  QVERIFY(!ide.program.Has("tovm.txt"));
  form.Makeexecutable1->trigger();
  QVERIFY(ide.services.starts.empty());
}

void IdeWindowsTest::ImportsAreReadFromTheProgramFolderFromTheFirstBuildOn() {
  // A relative command-line name is taken against the folder in which the IDE was started;
  // then the program's folder becomes current, before any build.
  Folder elsewhere;
  elsewhere.Write("prog.tav", "#import a.lib");
  // The name climbs out of the start folder and down into the other scratch folder, which works
  // because both are created side by side in the system's folder for temporary files. Taken
  // against any folder elsewhere it would not be found.
  Ide ide("../" + QFileInfo(QString::fromStdString(elsewhere.Path())).fileName().toStdString() + "/prog.tav");
  TForm1& form = ide.form1;
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(EditorLines(form.code), QStringList{"#import a.lib"});
  QCOMPARE(QDir::currentPath().toStdString(), ide.program.Path());
  // Both folders get an a.lib, each with a variable of its own name; the $p in the list below
  // shows which one was read.
  ide.start.Write("a.lib", "int $s");
  ide.program.Write("a.lib", "int $p");
  form.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(Items(ide.form2.ListBox1), (QStringList{"$14 [$p]", "$15 [ARRAY_OR_RESERVED]"}));
  QCOMPARE(Items(form.compilelog), QStringList{"Builded!"});
}

void IdeWindowsTest::AnOpcodeFileThatCannotBeCreatedIsReported() {
  Ide ide;
  TForm1& form = ide.form1;
  // A folder that already has the file's name makes creating the file fail, whatever the user's
  // rights are.
  QVERIFY(QDir(QString::fromStdString(ide.program.Path())).mkdir("tovm.txt"));
  form.code.SetLines({"int $a"});
  form.Run2->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  QVERIFY(ide.services.boxes[0].error);
  QCOMPARE(ide.services.boxes[0].text,
           QString::fromStdString("Cannot create file \"" + ide.program.File("tovm.txt") + "\". Is a directory."));
  // The Opcodes window shows the new text already; the log and the start do not follow.
  QVERIFY(EditorLines(ide.form2.opcodes) != QStringList{"opcodes"});
  QCOMPARE(form.compilelog.count(), 0);
  QVERIFY(ide.services.starts.empty());
  QCOMPARE(EditorLines(form.code), QStringList{"int $a"});
}

void IdeWindowsTest::TheErrorReportEndsWithAFullStop() {
  // A full stop follows a last character whose code lies above that of the full stop.
  const std::pair<std::string, QString> cases[] = {
      {"No such file or directory", "No such file or directory."},
      {"ends with a stop.", "ends with a stop."},
      {"a/", "a/."},
      {"a-", "a-"},
      {"'x' is not a valid integer value (0)", "'x' is not a valid integer value (0)"},
      {"code 0", "code 0."},
      {"stop!", "stop!"},
      {"", ""},
  };
  // Codes decide: '/' (47) and '0' (48) lie above the full stop (46) and get one, while '-' (45),
  // ')' (41), '!' (33) and the full stop itself do not. An empty message stays empty.
  for (const auto& [message, report] : cases) QCOMPARE(ErrorReportText(message), report);
}

void IdeWindowsTest::TheFileDialogsTakeAnyNameWithoutAQuestion() {
  Folder folder;
  folder.Write("old.tav", "x");
  // One object serves all four dialogs, since it is what remembers the names confirmed earlier.
  QtFileDialogs dialogs;
  // A name that is not there is confirmed like any other; loading it reports the file error.
  DialogAnswer open;
  open.name = QString::fromStdString(folder.File("missing.tav"));
  open.Arm();
  QCOMPARE(dialogs.AskOpenFileName(), std::optional<std::string>(folder.File("missing.tav")));
  // In the ExistingFile mode the dialog would not let a missing name through.
  QVERIFY(open.mode != QFileDialog::ExistingFile);
  QCOMPARE(open.filters, QStringList{"All Files (*)"});  // Qt's way of saying no filter
  // Saving over a file asks nothing and adds no extension.
  DialogAnswer save;
  save.name = QString::fromStdString(folder.File("old.tav"));
  save.Arm();
  QCOMPARE(dialogs.AskSaveFileName(), std::optional<std::string>(folder.File("old.tav")));
  QVERIFY(!save.asksBeforeOverwriting);
  QCOMPARE(save.suffix, QString());
  QCOMPARE(save.filters, QStringList{"All Files (*)"});
  // Each dialog starts at the last name confirmed in it; a cancel keeps that name.
  DialogAnswer again;
  // The name is left empty, so this answer cancels the dialog after recording what it started
  // with.
  again.Arm();
  QCOMPARE(dialogs.AskSaveFileName(), std::nullopt);
  QCOMPARE(again.startNames, QStringList{QString::fromStdString(folder.File("old.tav"))});
  DialogAnswer openAgain;
  openAgain.Arm();
  QCOMPARE(dialogs.AskOpenFileName(), std::nullopt);
  // Open and Save As remember separately: the name saved in between does not show up here.
  QCOMPARE(openAgain.startNames, QStringList{QString::fromStdString(folder.File("missing.tav"))});
}

void IdeWindowsTest::TheMessageBoxesHoldTheirCaptionAndText() {
  QtMessageBoxes boxes;
  // The folder name of 60 letters has no blank at which the text could be wrapped.
  const QString longPath = "Cannot open file \"/" + QString(60, 'p') + "/main.lib\". No such file or directory.";
  const std::pair<bool, QString> cases[] = {{false, "3: Exception: stop here"}, {true, "x."}, {true, longPath}};
  for (const auto& [error, text] : cases) {
    int width = 0;
    int labelWidth = 0;
    QString caption;
    // The box is modal and keeps the call below waiting, so the timer is set beforehand and fires
    // while the box is open. For the same reason the lambda may use the local variables by
    // reference.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // If no box is found the caption stays empty, and the comparison after the call fails.
      if (box == nullptr) return;
      width = box->width();
      caption = box->windowTitle();
      // This is the object name that Qt itself gives to the text label of a QMessageBox; the label
      // cannot be reached through a public function.
      labelWidth = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->width();
      // Closes the box; without it the call that shows it would not return.
      box->accept();
    });
    error ? boxes.ShowError(text) : boxes.ShowMessage(text);
    QCOMPARE(caption, QStringLiteral("Tavix IDE"));
    // A title bar needs room for the caption beside its icon and buttons.
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    // Twice the width of the caption and 120 pixels more is a rough allowance and not a measured
    // frame.
    QVERIFY2(width >= 2 * captionWidth + 120, qPrintable(QString::number(width)));
    // No word of the text is cut, the path of the long one included.
    for (const QString& word : text.split(' ')) {
      // Text wraps at blanks, so a label narrower than its longest word would cut that word. The
      // words are measured one by one, in the application's font.
      QVERIFY2(labelWidth >= QFontMetrics(QApplication::font()).horizontalAdvance(word), qPrintable(word));
    }
  }
}

// The program takes the name of a slot as an argument, with ":" and a row's name after it if
// wanted, to run just that one.
QTEST_MAIN(IdeWindowsTest)
#include "IdeWindowsTest.moc"

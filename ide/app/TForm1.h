// The main window: the source editor above the compile log, a status bar, and the menus
// File, Run and Debug. Its handlers are the IDE's commands.
#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <string>
#include <vector>

#include "common/LineList.h"
#include "ide/app/CodeEditor.h"
#include "ide/app/PlatformServices.h"
#include "ide/app/TForm2.h"
#include "ide/app/TavixHighlighter.h"

namespace tavix::ide {

// The text that the source editor holds at start, 18 lines.
extern const std::vector<std::string> InitialText;

class TForm1 : public QMainWindow {
 private:
  QWidget central_;  // holds the editor and the compile log; outlives them

 public:
  // Builds the window and runs FormCreate with the first command-line argument.
  TForm1(TForm2& form2, IdeServices services, const std::string& commandLineFile);

  QStatusBar* StatusBar1;
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* New1;
  QAction* Open1;
  QAction* SaveAs1;
  QAction* Exit1;
  QListWidget compilelog;
  QMenu* Run1;
  QAction* Build1;
  QAction* Run2;
  QAction* Makeexecutable1;
  QMenu* Debug1;
  QAction* DebugOff1;
  QAction* ShowOpcodes1;
  CodeEditor code;
  TavixHighlighter SynGeneralSyn1;

  // On: Run passes "-d" to the machine.
  bool DebugMode = false;

  // The handlers. Unchecked errors leave them; the menu items run them through the
  // command dispatch, which shows the IDE error report.
  void New1Click();
  void Open1Click();
  void SaveAs1Click();
  void Exit1Click();
  void Build1Click();
  void Run2Click();
  void Makeexecutable1Click();
  void FormCreate(const std::string& commandLineFile);
  void ShowOpcodes1Click();
  void DebugOff1Click();

  // The arguments with which Run starts the machine.
  std::vector<std::string> RunArguments() const;

 private:
  // Loads a file into the editor and remembers its line-break style.
  void EditorLoad(const std::string& path);
  // Compiles the prepared lines in the IDE program's folder, saves "tovm.txt" and shows
  // the result; a compile stop shows its message.
  void Compile(LineList& preparedLines);
  // Makes the IDE program's folder the current folder.
  void MakeProgramFolderCurrent() const;
  // Whether a command gives the keyboard focus to the editor when it ends.
  enum class EditorFocus { Leave, Take };
  // Adds a menu item whose command runs through the command dispatch.
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)(),
                   EditorFocus focus = EditorFocus::Leave);

  TForm2& form2_;
  IdeServices services_;
  QVBoxLayout layout_;
};

}  // namespace tavix::ide

// The platform services of the running IDE: Qt's message boxes and file dialogs, and a
// detached start of a program from the current folder.
#pragma once

#include "ide/app/PlatformServices.h"

namespace tavix::ide {

class QtMessageBoxes : public MessageBoxes {
 public:
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
};

// Both dialogs without a file-type filter or an initial folder; each keeps the last file
// name that was confirmed in it. Saving asks nothing before it overwrites a file.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> AskOpenFileName() override;
  std::optional<std::string> AskSaveFileName() override;

 private:
  QString lastOpenName_;
  QString lastSaveName_;
};

// Starts "./FILE" with the arguments, inside x-terminal-emulator when it is on the PATH
// (a console program needs a window for its output), directly otherwise. In the terminal
// the program runs under the script hold-on-failure when that is there, so a window whose
// program fails stays open with its report.
class DetachedProgramStarter : public ProgramStarter {
 public:
  explicit DetachedProgramStarter(std::string holdOnFailure);
  void Start(const std::string& file, const std::vector<std::string>& arguments) override;

 private:
  QString holdOnFailure_;
};

// The folder of the running program file.
std::string ProgramFolder();

// The path of the script hold-on-failure beside the running program.
std::string HoldOnFailurePath();

}  // namespace tavix::ide

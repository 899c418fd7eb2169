// What the IDE needs of the operating system: message boxes, file dialogs and starting a
// program. The windows reach these only through the interfaces below, so that tests can
// answer and record them.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tavix::ide {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A modal box captioned "Tavix IDE" with an OK button and no icon.
  virtual void ShowMessage(const QString& text) = 0;
  // The same with the critical icon: the IDE error report.
  virtual void ShowError(const QString& text) = 0;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The file name the user confirms, or nothing when the dialog is cancelled.
  virtual std::optional<std::string> AskOpenFileName() = 0;
  virtual std::optional<std::string> AskSaveFileName() = 0;
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts the file of that name in the current folder with the arguments, without
  // waiting and without looking at the result.
  virtual void Start(const std::string& file, const std::vector<std::string>& arguments) = 0;
};

struct IdeServices {
  MessageBoxes& messages;
  FileDialogs& dialogs;
  ProgramStarter& starter;
  std::string programFolder;  // the folder of the running IDE program
};

}  // namespace tavix::ide

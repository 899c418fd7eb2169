// Stands in for the operating system in the window tests: answers the file dialogs from a
// queue and records the message boxes and the program starts.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/app/PlatformServices.h"

namespace tavix::ide::test {

struct ShownBox {
  bool error = false;      // the critical icon of the IDE error report
  QString text;
  std::string editorText;  // what the source editor held while the box was shown
};

struct StartedProgram {
  std::string file;
  std::vector<std::string> arguments;
  bool operator==(const StartedProgram&) const = default;
};

class RecordingServices : public MessageBoxes, public FileDialogs, public ProgramStarter {
 public:
  void ShowMessage(const QString& text) override { boxes.push_back({false, text, EditorText()}); }
  void ShowError(const QString& text) override { boxes.push_back({true, text, EditorText()}); }

  std::optional<std::string> AskOpenFileName() override { return Answer(openAnswers); }
  std::optional<std::string> AskSaveFileName() override { return Answer(saveAnswers); }

  void Start(const std::string& file, const std::vector<std::string>& arguments) override {
    starts.push_back({file, arguments});
  }

  IdeServices Services(const std::string& programFolder) { return {*this, *this, *this, programFolder}; }

  std::vector<ShownBox> boxes;
  std::vector<StartedProgram> starts;
  // The answers of the dialogs, first to last; nothing is a cancel, and so is an empty queue.
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  // Reads the editor while a box is shown.
  std::function<std::string()> editorText;

 private:
  std::string EditorText() const { return editorText ? editorText() : std::string(); }
  static std::optional<std::string> Answer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace tavix::ide::test

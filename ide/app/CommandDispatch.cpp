#include "ide/app/CommandDispatch.h"

#include <exception>

#include "common/Errors.h"
#include "ide/app/TextEncoding.h"

namespace tavix::ide {

QString ErrorReportText(const std::string& message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return DisplayText(text);
}

void RunCommand(MessageBoxes& messages, const std::function<void()>& command) {
  try {
    command();
  } catch (const Error& error) {
    messages.ShowError(ErrorReportText(error.Message()));
  } catch (const std::exception& error) {
    // Nothing may leave a handler into Qt's event loop; what the system itself raises is
    // reported the same way.
    messages.ShowError(ErrorReportText(error.what()));
  }
}

}  // namespace tavix::ide

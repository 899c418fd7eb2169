// The one place where the IDE catches the errors that end a command: they are shown in the
// IDE error report and the IDE goes on waiting for commands.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ide/app/PlatformServices.h"

namespace tavix::ide {

// The text of the IDE error report: the message, with a full stop appended when its last
// character has a code above that of the full stop.
QString ErrorReportText(const std::string& message);

// Runs a command; an error that ends it is shown by the IDE error report.
void RunCommand(MessageBoxes& messages, const std::function<void()>& command);

}  // namespace tavix::ide

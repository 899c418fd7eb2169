// The program tavix_ide: the main window and the hidden Opcodes window on Qt.
#include <QApplication>

#include "ide/app/QtPlatformServices.h"
#include "ide/app/TForm1.h"
#include "ide/app/TForm2.h"

namespace tavix::ide {

// Starts the IDE with the file named by the first argument, if any, and runs until the
// main window closes.
int IdeMain(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavix IDE"));
  QtMessageBoxes messages;
  QtFileDialogs dialogs;
  DetachedProgramStarter starter(HoldOnFailurePath());
  TForm2 form2;
  TForm1 form1(form2, IdeServices{messages, dialogs, starter, ProgramFolder()}, argc > 1 ? argv[1] : "");
  form1.show();
  return application.exec();
}

}  // namespace tavix::ide

int main(int argc, char** argv) { return tavix::ide::IdeMain(argc, argv); }

/*
 * Implements the IDE's platform interfaces on Qt widgets and QProcess. Names and arguments cross
 * this border as bytes on the IDE's side and as QString on Qt's side, converted by
 * QFile::encodeName and decodeName. Boxes and dialogs block the calling command until the user
 * answers, while a started program runs on by itself.
 */
#include "ide/app/QtPlatformServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace tavix::ide {
namespace {

const QString Title = QStringLiteral("Tavix IDE");

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, Title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

// Asks for a file name in a dialog that starts at the last name confirmed in it.
std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode, QString& lastName) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);  // a missing file is for the load to report
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setSizeGripEnabled(true);
  if (!lastName.isEmpty()) dialog.selectFile(lastName);
  // A cancelled dialog leaves before lastName is assigned, so the next dialog still starts at the
  // last confirmed name.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  lastName = dialog.selectedFiles().front();
  return QFile::encodeName(lastName).toStdString();
}

}  // namespace

void QtMessageBoxes::ShowMessage(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void QtMessageBoxes::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text); }

std::optional<std::string> QtFileDialogs::AskOpenFileName() {
  return AskFileName(QFileDialog::AcceptOpen, lastOpenName_);
}

std::optional<std::string> QtFileDialogs::AskSaveFileName() {
  return AskFileName(QFileDialog::AcceptSave, lastSaveName_);
}

void DetachedProgramStarter::Start(const std::string& file, const std::vector<std::string>& arguments) {
  // The "./" ties the program to the current folder; a bare name would be looked up on the PATH.
  QString program = QStringLiteral("./") + QFile::decodeName(QByteArray::fromStdString(file));
  QStringList list;
  for (const std::string& argument : arguments) list << QFile::decodeName(QByteArray::fromStdString(argument));
  const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
  if (!terminal.isEmpty()) {
    // The second prepend lands in front of the first. Run with debugging on gives the terminal
    // "-e", "./tavixvm", "tovm.txt", "-d".
    list.prepend(program);
    list.prepend(QStringLiteral("-e"));
    program = terminal;
  }
  QProcess::startDetached(program, list, QDir::currentPath());
}

// Needs the QApplication to exist already, since Qt finds the folder through it.
std::string ProgramFolder() { return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(); }

}  // namespace tavix::ide

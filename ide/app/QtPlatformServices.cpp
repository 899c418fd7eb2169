#include "ide/app/QtPlatformServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

namespace tavix::ide {
namespace {

const QString Title = QStringLiteral("Tavix IDE");

// What a window manager's title bar puts beside the caption: an icon, up to three buttons
// and their spacing.
constexpr int TitleBarDecorations = 160;
// What a box leaves of the screen's width: its frame, its icon and its margins.
constexpr int ScreenMargin = 120;

// The width that a title bar needs for the caption, which it often shows in a larger, bold
// font.
int CaptionRoom(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 1.5);
  } else {
    font.setPixelSize(font.pixelSize() * 3 / 2);
  }
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleBarDecorations;
}

// The width of the widest word of a text: a message box wraps its text at blanks but never
// inside a word, such as a long file path.
int WidestWord(const QWidget& window, const QString& text) {
  int widest = 0;
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
    widest = std::max(widest, window.fontMetrics().horizontalAdvance(word));
  }
  return widest;
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, Title, text, QMessageBox::Ok, QApplication::activeWindow());
  // The box sizes itself to its text within narrow limits and ignores its own minimum
  // width; the column of the text and the button sets the width instead, up to the screen.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int screen = box.screen()->availableGeometry().width() - ScreenMargin;
    const int width = std::max(CaptionRoom(box), WidestWord(box, text));
    grid->setColumnMinimumWidth(grid->columnCount() - 1, std::min(width, screen));
  }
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

DetachedProgramStarter::DetachedProgramStarter(std::string holdOnFailure)
    : holdOnFailure_(QFile::decodeName(QByteArray::fromStdString(holdOnFailure))) {}

void DetachedProgramStarter::Start(const std::string& file, const std::vector<std::string>& arguments) {
  QString program = QStringLiteral("./") + QFile::decodeName(QByteArray::fromStdString(file));
  QStringList list;
  for (const std::string& argument : arguments) list << QFile::decodeName(QByteArray::fromStdString(argument));
  const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
  if (!terminal.isEmpty()) {
    list.prepend(program);
    if (QFileInfo(holdOnFailure_).isExecutable()) list.prepend(holdOnFailure_);
    list.prepend(QStringLiteral("-e"));
    program = terminal;
  }
  QProcess::startDetached(program, list, QDir::currentPath());
}

// Needs the QApplication to exist already, since Qt finds the folder through it.
std::string ProgramFolder() { return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(); }

std::string HoldOnFailurePath() { return ProgramFolder() + "/hold-on-failure"; }

}  // namespace tavix::ide

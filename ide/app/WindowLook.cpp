/*
 * Picks fonts by family name with a system fallback, and dresses a window in them. Both public
 * font functions go through one helper, and the window setup takes its font from the second, so a
 * change to the helper reaches all three.
 */
#include "ide/app/WindowLook.h"

#include <QFontDatabase>
#include <QPalette>

namespace tavix::ide {
namespace {

// The named family when it is installed, otherwise the system's font of that kind.
QFont Named(const QString& family, QFontDatabase::SystemFont fallback, QFont::StyleHint hint, int pointSize) {
  QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
  font.setStyleHint(hint);
  font.setPointSize(pointSize);
  return font;
}

}  // namespace

QFont CourierNew(int pointSize) {
  return Named(QStringLiteral("Courier New"), QFontDatabase::FixedFont, QFont::Monospace, pointSize);
}

QFont WindowFont() {
  return Named(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont, QFont::SansSerif, 8);
}

void SetUpWindow(QWidget& window, const QString& name, const QString& caption) {
  window.setObjectName(name);
  window.setWindowTitle(caption);
  window.setFont(WindowFont());
  // This palette is a copy; the window changes only when it is set back.
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  window.setPalette(colours);
}

}  // namespace tavix::ide

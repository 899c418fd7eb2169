#include "ide/app/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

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

}  // namespace tavix::ide

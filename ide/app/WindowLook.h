// The look that both windows share: their fonts, asked for by name with a fallback where
// they are missing, and the system's button-face colour behind them.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace tavix::ide {

// "Courier New" at the size in points, falling back to a monospace font.
QFont CourierNew(int pointSize);

// The window font: "MS Sans Serif" 8 pt, falling back to a sans-serif font.
QFont WindowFont();

// Names a window, captions it and gives it the window font and colour.
void SetUpWindow(QWidget& window, const QString& name, const QString& caption);

}  // namespace tavix::ide

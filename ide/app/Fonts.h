// The fonts of the windows, asked for by name, with a fallback where they are missing.
#pragma once

#include <QFont>

namespace tavix::ide {

// "Courier New" at the size in points, falling back to a monospace font.
QFont CourierNew(int pointSize);

// The window font: "MS Sans Serif" 8 pt, falling back to a sans-serif font.
QFont WindowFont();

}  // namespace tavix::ide

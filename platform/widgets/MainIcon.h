// The program's icon, MAINICON: the main window's icon and, under the same
// drawing, the desktop's.
#pragma once

#include <QIcon>

namespace Orvane {

// The scalable drawing, with the 16 and 32 pixel images drawn for those
// sizes.
QIcon MainIcon();

} // namespace Orvane

#include "platform/widgets/MainIcon.h"

#include "platform/widgets/PrerenderedIcon.h"

namespace Orvane {

QIcon MainIcon()
{
    // The 16 and 32 pixel images are prerendered from their own PNG files
    // (hand-placed pixels read better than the drawing scaled down), 48 to
    // 256 from the drawing.
    return PrerenderedIcon(QStringLiteral(":/icons/orvane.svg"));
}

} // namespace Orvane

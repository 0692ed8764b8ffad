#include "platform/application/KeyState.h"

#include <QGuiApplication>

namespace Orvane {

std::uint16_t AsyncKeyState(int VirtualKey)
{
    Qt::KeyboardModifier Modifier;
    switch (VirtualKey) {
    case VK_SHIFT:
        Modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        Modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
        Modifier = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    // Asks the window system itself, past any key events still queued.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Modifier) ? 0x8000 : 0;
}

} // namespace Orvane

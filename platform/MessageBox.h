// The plain message box: a text, no icon, one OK button.
#pragma once

#include <QString>

namespace Orvane {

// Shows Text in a modal box titled with the application title, over the
// active window but centred on the screen; returns when OK is pressed
// (Enter, Esc and the close button press it too).
void ShowMessage(const QString& Text);

} // namespace Orvane

// The confirmation box: a question with Yes, No and Cancel.
#pragma once

#include <QString>

class QWidget;

namespace Orvane {

enum class TConfirmAnswer { Yes, No, Cancel };

// Modal, titled "Confirm", with the question icon and the buttons "&Yes"
// (the default), "&No" and "Cancel" from left to right on every desktop.
// Esc and the close button mean Cancel; Y and N press Yes and No. Centred
// on the screen; it blocks Owner until answered.
TConfirmAnswer ConfirmBox(const QString& Text, QWidget* Owner);

// The same box with only "&Yes" and "&No"; Default is the button Enter
// presses. Esc and the close button mean No.
TConfirmAnswer YesNoBox(const QString& Text, QWidget* Owner, TConfirmAnswer Default);

} // namespace Orvane

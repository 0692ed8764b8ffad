// The plain message box: a text, no icon, one OK button.
#pragma once

#include <QMessageBox>
#include <QString>

namespace Orvane {

// A message box places itself over its parent; this one is owned by its
// parent (so it stays above it) but sits in the middle of the screen.
class TScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* E) override;
};

// Shows Text in a modal box titled with the application title, over the
// active window but centred on the screen; returns when OK is pressed
// (Enter, Esc and the close button press it too).
void ShowMessage(const QString& Text);

} // namespace Orvane

/*
 * Moves a message box to the middle of its parent's screen once it is shown, and builds the plain
 * OK box on that.
 */
#include "platform/widgets/MessageBox.h"

#include "platform/application/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace Orvane {

void TScreenCentredBox::showEvent(QShowEvent* E)
{
    // The box takes its final size in its own show event.
    QMessageBox::showEvent(E);
    // The window system sends such an event when a minimised window comes back; the box then stays
    // where it was.
    if (E->spontaneous()) return;
    QScreen* S = parentWidget() ? parentWidget()->screen() : screen();
    if (!S) return;
    QRect Frame = frameGeometry();
    Frame.moveCenter(S->availableGeometry().center());
    move(Frame.topLeft());
}

void ShowMessage(const QString& Text)
{
    TScreenCentredBox Box(QMessageBox::NoIcon, ApplicationTitle(), Text, QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("MessageBox"));
    // Keeps Qt from reading markup in Text: "<b>" is shown as typed.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

} // namespace Orvane

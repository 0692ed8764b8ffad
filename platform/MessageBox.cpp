#include "platform/MessageBox.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace Orvane {

namespace {
// A message box places itself over its parent; this one is owned by the
// active window (so it stays above it) but sits in the middle of the screen.
class TScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* E) override
    {
        // The box takes its final size in its own show event.
        QMessageBox::showEvent(E);
        if (E->spontaneous()) return;
        QScreen* S = parentWidget() ? parentWidget()->screen() : screen();
        if (!S) return;
        QRect Frame = frameGeometry();
        Frame.moveCenter(S->availableGeometry().center());
        move(Frame.topLeft());
    }
};
} // namespace

void ShowMessage(const QString& Text)
{
    TScreenCentredBox Box(QMessageBox::NoIcon, ApplicationTitle(), Text, QMessageBox::Ok,
                          QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("MessageBox"));
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

} // namespace Orvane

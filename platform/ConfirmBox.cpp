/*
 * Asks a yes, no or cancel question in a modal box and returns the answer. ConfirmBox builds the
 * box and its buttons, gives the button row a style that fixes their order, and blocks in exec.
 * The box centres itself on its owner's screen as it is shown, and the button clicked then decides
 * the result.
 */
#include "platform/ConfirmBox.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace Orvane {

namespace {

// Keeps Yes, No, Cancel in that order where the desktop would reverse them.
class TLeftToRightButtons : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

class TConfirmBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* E) override
    {
        QMessageBox::showEvent(E);
        // A spontaneous show comes from the window system, as when the box is restored; it then
        // stays where the user left it.
        if (E->spontaneous()) return;
        if (QScreen* Screen = parentWidget() ? parentWidget()->screen() : screen()) {
            const QRect Area = Screen->availableGeometry();
            const QSize Outer = frameGeometry().size();
            // Area.left() and top() count where the screen does not start at 0: with left 1920,
            // width 1920 and a box 400 wide, x is 2680.
            move(Area.left() + (Area.width() - Outer.width()) / 2, Area.top() + (Area.height() - Outer.height()) / 2);
        }
    }
};

} // namespace

TConfirmAnswer ConfirmBox(const QString& Text, QWidget* Owner)
{
    TConfirmBox Box(QMessageBox::Question, QStringLiteral("Confirm"), Text, QMessageBox::NoButton, Owner);
    Box.setObjectName(QStringLiteral("ConfirmBox"));
    Box.setWindowModality(Qt::ApplicationModal);
    QPushButton* Yes = Box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* No = Box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* Cancel = Box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    Yes->setObjectName(QStringLiteral("Yes"));
    No->setObjectName(QStringLiteral("No"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Box.setDefaultButton(Yes);
    Box.setEscapeButton(Cancel);
    if (auto* Buttons = Box.findChild<QDialogButtonBox*>()) {
        auto* Style = new TLeftToRightButtons;
        // A widget does not own the style set on it, so the box becomes its parent and deletes it.
        Style->setParent(&Box);
        Buttons->setStyle(Style);
    }
    Box.exec();
    if (Box.clickedButton() == Yes) return TConfirmAnswer::Yes;
    if (Box.clickedButton() == No) return TConfirmAnswer::No;
    return TConfirmAnswer::Cancel;
}

} // namespace Orvane

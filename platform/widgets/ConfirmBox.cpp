/*
 * ConfirmBox and YesNoBox both go through Ask, which builds a message box on the stack, runs it
 * modally and turns the clicked button into an answer. They differ in whether a Cancel button
 * exists and in who picks the button Enter presses. A small proxy style, set on the button row
 * alone, fixes the button order.
 */
#include "platform/widgets/ConfirmBox.h"

#include "platform/widgets/MessageBox.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>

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

} // namespace

namespace {

TConfirmAnswer Ask(const QString& Text, QWidget* Owner, bool WithCancel, TConfirmAnswer Default)
{
    TScreenCentredBox Box(QMessageBox::Question, QStringLiteral("Confirm"), Text, QMessageBox::NoButton, Owner);
    Box.setObjectName(QStringLiteral("ConfirmBox"));
    Box.setWindowModality(Qt::ApplicationModal);
    QPushButton* Yes = Box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* No = Box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* Cancel = nullptr;
    Yes->setObjectName(QStringLiteral("Yes"));
    No->setObjectName(QStringLiteral("No"));
    if (WithCancel) {
        Cancel = Box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
        Cancel->setObjectName(QStringLiteral("Cancel"));
    }
    // A Default of Cancel is taken as Yes, even where the box has no Cancel button.
    Box.setDefaultButton(Default == TConfirmAnswer::No ? No : Yes);
    Box.setEscapeButton(Cancel ? Cancel : No);
    if (auto* Buttons = Box.findChild<QDialogButtonBox*>()) {
        auto* Style = new TLeftToRightButtons;
        // A widget does not take ownership of the style set on it, so the box becomes its parent
        // and deletes it.
        Style->setParent(&Box);
        Buttons->setStyle(Style);
    }
    Box.exec();
    if (Box.clickedButton() == Yes) return TConfirmAnswer::Yes;
    // Without a Cancel button everything but Yes counts as No, so YesNoBox never returns Cancel.
    if (Box.clickedButton() == No || !Cancel) return TConfirmAnswer::No;
    return TConfirmAnswer::Cancel;
}

} // namespace

TConfirmAnswer ConfirmBox(const QString& Text, QWidget* Owner)
{
    return Ask(Text, Owner, true, TConfirmAnswer::Yes);
}

TConfirmAnswer YesNoBox(const QString& Text, QWidget* Owner, TConfirmAnswer Default)
{
    return Ask(Text, Owner, false, Default);
}

} // namespace Orvane

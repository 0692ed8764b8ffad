#include "platform/application/ToolTips.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolButton>
#include <QToolTip>

namespace Orvane {

namespace {
class TTipTimes : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        // The wake-up delay, and how long after one came up a neighbour's
        // tip comes at once: as long as a tip stays.
        if (Hint == SH_ToolTip_WakeUpDelay) return TToolTips::WakeUpDelay;
        if (Hint == SH_ToolTip_FallAsleepDelay) return TToolTips::ShowTime;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};
} // namespace

QString ActionToolTip(const QAction* Action)
{
    QString Short = Action->toolTip();
    const QKeySequence Key = Action->shortcut();
    if (Key.isEmpty()) return Short;
    return QStringLiteral("%1 (%2)").arg(Short, Key.toString(QKeySequence::NativeText));
}

TToolTips::TToolTips(QObject* Owner) : QObject(Owner), FStyle(new TTipTimes)
{
    // The buttons may outlive this object while their window is torn down.
    FStyle->setParent(qApp);
}

TToolTips::~TToolTips() = default;

void TToolTips::Add(QToolButton* Button)
{
    Button->setStyle(FStyle);
    Button->installEventFilter(this);
    // A screen reader says what the tip shows, not the bare short hint
    // Qt would take for the description; kept so when the action changes.
    auto Describe = [Button] {
        if (const QAction* Action = Button->defaultAction()) Button->setAccessibleDescription(ActionToolTip(Action));
    };
    Describe();
    if (QAction* Action = Button->defaultAction()) connect(Action, &QAction::changed, Button, Describe);
}

bool TToolTips::eventFilter(QObject* Watched, QEvent* E)
{
    if (E->type() != QEvent::ToolTip) return false;
    auto* Button = static_cast<QToolButton*>(Watched);
    QAction* Action = Button->defaultAction();
    if (!Action) return false;
    auto* Help = static_cast<QHelpEvent*>(E);
    QToolTip::showText(Help->globalPos(), ActionToolTip(Action), Button, QRect(), ShowTime);
    return true;
}

} // namespace Orvane

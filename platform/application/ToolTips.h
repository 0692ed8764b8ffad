// Tooltips for tool buttons: the action's short hint with its shortcut,
// "New (Ctrl+N)", shown for disabled buttons too.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QProxyStyle;
class QToolButton;

namespace Orvane {

// The tooltip text of an action: its short hint (the tooltip property),
// followed by " (shortcut)" when it has one.
QString ActionToolTip(const QAction* Action);

// Up after the pointer rests 500 ms on a button, at once on a neighbour
// while one shows, gone after 2500 ms or at a key or click. The button's
// accessible description is the same text.
class TToolTips : public QObject {
public:
    explicit TToolTips(QObject* Owner);
    ~TToolTips() override;
    void Add(QToolButton* Button);

    static constexpr int WakeUpDelay = 500;
    static constexpr int ShowTime = 2500;

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    QProxyStyle* FStyle;
};

} // namespace Orvane

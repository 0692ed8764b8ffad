// How a window's commands meet the keyboard: its shortcuts come before the
// focused control, a disabled command's shortcut is swallowed, and menu
// items get accelerator letters of their own.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace Orvane {

// Watches the keys typed in Window. A key that is the shortcut of one of
// Actions goes to the action even when the focused control would take it;
// the shortcut of a disabled action is consumed and does nothing (Qt alone
// would hand it on to the focused control).
class TShortcutPrecedence : public QObject {
public:
    TShortcutPrecedence(QWidget* Window, const QList<QAction*>& Actions);
    ~TShortcutPrecedence() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    QAction* ActionFor(const QKeyEvent* Key) const;

    QPointer<QWidget> FWindow;
    QList<QPointer<QAction>> FActions;
};

// Gives each command item of Menu whose caption holds no '&' the first
// letter or digit of its caption not yet taken in that menu (compared in
// upper case) as its accelerator.
void AutoAccelerators(QMenu* Menu);

} // namespace Orvane

#include "platform/widgets/PageControl.h"

#include "platform/application/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace Orvane {

// The tab strip marks the input events through which the user turns pages,
// so that the page control can tell them from the program's settings.
class TPageTabs : public QTabBar {
public:
    TPageTabs(TPageControl* Owner) : QTabBar(Owner), FOwner(Owner) {}

protected:
    bool event(QEvent* E) override
    {
        switch (E->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress: {
            QScopedValueRollback<bool> Turn(FOwner->FUserTurn, true);
            return QTabBar::event(E);
        }
        default:
            return QTabBar::event(E);
        }
    }

    // Qt's own stepping skips disabled tabs but not hidden ones, and would
    // turn to the page whose tab is hidden.
    void keyPressEvent(QKeyEvent* E) override
    {
        if (E->key() != Qt::Key_Left && E->key() != Qt::Key_Right) {
            QTabBar::keyPressEvent(E);
            return;
        }
        const int Step = (E->key() == Qt::Key_Left) != isRightToLeft() ? -1 : 1;
        for (int I = currentIndex() + Step; I >= 0 && I < count(); I += Step) {
            if (isTabVisible(I) && isTabEnabled(I)) {
                setCurrentIndex(I);
                break;
            }
        }
    }
    // The wheel over the tabs scrolls nothing and turns no page.
    void wheelEvent(QWheelEvent* E) override { E->ignore(); }

private:
    TPageControl* FOwner;
};

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent)
{
    auto* Tabs = new TPageTabs(this);
    // Connected before the page control's own handler, so that the old page
    // is still shown when the changing event runs.
    connect(Tabs, &QTabBar::currentChanged, this, [this](int) {
        if (FUserTurn && !FChangingRan) Changing(true);
    });
    setTabBar(Tabs);
    setTabPosition(QTabWidget::South);
    qApp->installEventFilter(this);
}

bool TPageControl::Changing(bool TurnsOnError)
{
    if (!OnChanging) return true;
    bool Allow = true;
    bool Ran = Guard([&] { OnChanging(this, Allow); });
    return Allow && (Ran || TurnsOnError);
}

void TPageControl::SetActivePage(QWidget* Page)
{
    QScopedValueRollback<bool> Turn(FUserTurn, false);
    setCurrentWidget(Page);
}

int TPageControl::NeighbourPage(bool Forward) const
{
    const int N = count();
    const int Current = currentIndex();
    if (N < 2 || Current < 0) return -1;
    for (int Step = 1; Step < N; ++Step) {
        int I = ((Current + (Forward ? Step : -Step)) % N + N) % N;
        if (isTabVisible(I) && isTabEnabled(I)) return I;
    }
    return -1;
}

bool TPageControl::TurnByKey(const QKeyEvent* E, bool TabsOnly)
{
    const bool Ctrl = E->modifiers() & Qt::ControlModifier;
    const bool Shift = E->modifiers() & Qt::ShiftModifier;
    bool Forward;
    if (Ctrl && E->key() == Qt::Key_Tab)
        Forward = !Shift;
    else if (Ctrl && E->key() == Qt::Key_Backtab)
        Forward = false;
    else if (!TabsOnly && Ctrl && (E->key() == Qt::Key_PageDown || E->key() == Qt::Key_PageUp))
        Forward = E->key() == Qt::Key_PageDown;
    else
        return false;
    const int Target = NeighbourPage(Forward);
    if (Target < 0) return true;
    if (!Changing(false)) return true;
    QScopedValueRollback<bool> Ran(FChangingRan, true);
    QScopedValueRollback<bool> Turn(FUserTurn, true);
    setCurrentIndex(Target);
    return true;
}

void TPageControl::keyPressEvent(QKeyEvent* E)
{
    if (TurnByKey(E, false))
        E->accept();
    else
        QTabWidget::keyPressEvent(E);
}

bool TPageControl::eventFilter(QObject*, QEvent* E)
{
    // The receiver is not looked at: Qt Quick, inside the web view, hands
    // key events to items of a page it is tearing down. Where the keyboard
    // focus is tells whether the key is meant for the page.
    if (E->type() != QEvent::KeyPress) return false;
    QWidget* Page = currentWidget();
    QWidget* Focus = QApplication::focusWidget();
    if (!Page || !Focus || !Page->isAncestorOf(Focus)) return false;
    return TurnByKey(static_cast<QKeyEvent*>(E), true);
}

} // namespace Orvane

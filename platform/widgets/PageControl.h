// A page control whose changing event runs for the user's page turns only:
// a click on another tab, the tab strip's arrow keys, Ctrl+Tab and
// Ctrl+Shift+Tab. Pages set by the program never run it, and a page whose
// tab is hidden cannot be turned to.
#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace Orvane {

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* Parent = nullptr);

    // Runs while the old page is still the active one; AllowChange arrives
    // true. An error from it is shown in the error box; after a click the page
    // still turns, after Ctrl+Tab it does not.
    std::function<void(QObject* Sender, bool& AllowChange)> OnChanging;

    // The program's own page setting: no changing event.
    void SetActivePage(QWidget* Page);
    QWidget* ActivePage() const { return currentWidget(); }

    // The next visible, enabled page from the active one (wrapping), or -1.
    int NeighbourPage(bool Forward) const;

protected:
    void keyPressEvent(QKeyEvent* E) override;
    // Ctrl+Tab and Ctrl+Shift+Tab typed inside a page turn it before the
    // page's control sees them, as a browser's own tab keys come before the
    // page: a control that takes every key, or a web page whose renderer
    // does not answer, cannot keep them.
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    friend class TPageTabs;
    // Asks the changing event; returns whether the turn may go on.
    bool Changing(bool TurnsOnError);
    // Turns by a key; false for a key that is not a turn.
    bool TurnByKey(const QKeyEvent* E, bool TabsOnly);
    bool FUserTurn = false;
    bool FChangingRan = false;
};

} // namespace Orvane

// The window's outline panel: beside the text, the document's headings,
// landmarks and ids (a stylesheet's rules, a script's functions), shown by
// View > Outline (kept between runs). Return or a click puts the caret at
// an entry; Escape goes back to the text.
#pragma once

#include "frames/FFrame.h"

#include <QObject>

#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace Orvane {

class TOutlinePanel : public QObject {
    Q_OBJECT

public:
    TOutlinePanel(QMenu* ViewMenu, QAction* After, QMainWindow* Window);

    // Hears the frame's outline (and no other frame's), and shows the panel
    // as the last run left it.
    void Attach(TFileFrame* Frame);

    QAction* Action() const { return FAction; }
    // The list, made when first shown; null until then.
    QTreeWidget* List() const { return FList; }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void MakePanel();
    bool PanelShown() const;
    void ShowPanel(bool Shown);
    void ActionExecute();
    void FrameOutlineChange(Orvane::TFileFrame* Sender);
    void ItemActivated(QTreeWidgetItem* Item);
    void ListItemActivated(QTreeWidgetItem* Item, int Column);
    void DockShown(bool Shown);

    QMainWindow* FWindow;
    QAction* FAction;
    TFileFrame* FFileFrame = nullptr;
    QDockWidget* FDock = nullptr;
    QTreeWidget* FList = nullptr;
    // What the list shows, and its rows, in their order.
    std::vector<TOutlineItem> FListed;
    std::vector<QTreeWidgetItem*> FRows;
};

} // namespace Orvane

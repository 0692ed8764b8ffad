/*
 * Shows the attached frame's outline as a tree in a dock beside the text, and sends the caret to
 * the entry the user picks. Changes arrive through OnOutlineChange, and FrameOutlineChange turns
 * the frame's Outline() into rows; a picked row hands its index back to GoToOutline. FListed and
 * FRows mirror the tree row by row, so the three are filled and cleared together. ShowPanel sets
 * the menu's check mark, makes the dock on first use and tells the frame whether its outline is
 * wanted. The kept choice is read in Attach and written in ActionExecute.
 */
#include "app/OutlinePanel.h"

#include "frames/FFrame.h"
#include "platform/application/Application.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTreeWidget>

namespace Orvane {

namespace {

const char* const OutlineKey = "View/Outline";

QSettings OutlineSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

} // namespace

TOutlinePanel::TOutlinePanel(QMenu* ViewMenu, QAction* After, QMainWindow* Window)
    : QObject(Window), FWindow(Window), FAction(new QAction(QStringLiteral("&Outline"), Window))
{
    FAction->setObjectName(QStringLiteral("OutlineAction"));
    FAction->setCheckable(true);
    FAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    FAction->setStatusTip(QStringLiteral("Show the document's outline beside the text"));
    // Below the entry it follows.
    const QList<QAction*> Items = ViewMenu->actions();
    const qsizetype At = Items.indexOf(After);
    // A null position makes insertAction append, which covers an After that is not in the menu (At
    // is -1) and one that is its last entry. With After at 1 of 4 entries, the new one goes before
    // Items[2].
    ViewMenu->insertAction(At >= 0 && At + 1 < Items.size() ? Items[At + 1] : nullptr, FAction);
    Window->addAction(FAction);
    Bind(FAction, &QAction::triggered, this, &TOutlinePanel::ActionExecute);
}

void TOutlinePanel::Attach(TFileFrame* Frame)
{
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnOutlineChange, this, &TOutlinePanel::FrameOutlineChange);
    // With the panel already up, the new frame's entries replace the old ones at once; the kept
    // choice matters only while the panel is hidden.
    if (PanelShown()) {
        Frame->SetOutlineShown(true);
        FrameOutlineChange(Frame);
        return;
    }
    const QString K = OutlineSettings().value(QLatin1String(OutlineKey)).toString().trimmed().toLower();
    if (K == QLatin1String("true") || K == QLatin1String("1")) ShowPanel(true);
}

void TOutlinePanel::MakePanel()
{
    if (FDock) return;
    FDock = new QDockWidget(QStringLiteral("Outline"), FWindow);
    FDock->setObjectName(QStringLiteral("OutlineDock"));
    // Not floatable: the dock can move to another side of the window but not become a window of
    // its own.
    FDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    FList = new QTreeWidget(FDock);
    FList->setObjectName(QStringLiteral("OutlineList"));
    FList->setAccessibleName(QStringLiteral("Outline"));
    FList->setStatusTip(QStringLiteral("The document's outline: Return goes to an entry, Escape back to the text"));
    FList->setHeaderHidden(true);
    FList->setUniformRowHeights(true);
    FList->setColumnCount(1);
    FList->header()->setStretchLastSection(true);
    FList->installEventFilter(this);
    FDock->setWidget(FList);
    FDock->setVisible(false);
    FWindow->addDockWidget(Qt::RightDockWidgetArea, FDock);
    Bind(FList, &QTreeWidget::itemActivated, this, &TOutlinePanel::ListItemActivated);
    Bind(FList, &QTreeWidget::itemClicked, this, &TOutlinePanel::ListItemActivated);
    Bind(FDock->toggleViewAction(), &QAction::triggered, this, &TOutlinePanel::DockShown);
}

void TOutlinePanel::DockShown(bool Shown)
{
    // The dock's own close button is the choice turned off.
    if (!Shown && FAction->isChecked()) ActionExecute();
}

void TOutlinePanel::ListItemActivated(QTreeWidgetItem* Item, int)
{
    ItemActivated(Item);
}

bool TOutlinePanel::PanelShown() const
{
    // Asks about the panel alone: the answer is the same while the window itself is not on screen,
    // where isVisible would say no.
    return FDock && FDock->isVisibleTo(FWindow);
}

void TOutlinePanel::ShowPanel(bool Shown)
{
    FAction->setChecked(Shown);
    if (Shown) {
        MakePanel();
        FDock->setVisible(true);
    } else if (FDock) {
        // The focus leaves the list before it is hidden, or Qt would pass it to a widget of its
        // own choosing.
        if (FList->hasFocus() && FFileFrame) FFileFrame->FocusDocument();
        FDock->setVisible(false);
        // This deletes the items that FRows points to, so the pointers must go too. The empty tree
        // also makes the next showing build its rows anew.
        FList->clear();
        FListed.clear();
        FRows.clear();
    }
    // Nothing is read for a panel no one sees.
    if (FFileFrame) {
        FFileFrame->SetOutlineShown(Shown);
        if (Shown) FrameOutlineChange(FFileFrame);
    }
}

void TOutlinePanel::ActionExecute()
{
    // A trigger has already flipped the action's check mark, so the panel is asked instead.
    // ShowPanel then settles the mark with setChecked, which does not emit triggered again.
    const bool Shown = !PanelShown();
    ShowPanel(Shown);
    // Turned on from the keyboard, the keyboard goes to it.
    if (Shown) FList->setFocus();
    QSettings S = OutlineSettings();
    if (S.value(QLatin1String(OutlineKey)).toString() != (Shown ? QLatin1String("true") : QLatin1String("false")))
        S.setValue(QLatin1String(OutlineKey), Shown);
}

void TOutlinePanel::FrameOutlineChange(TFileFrame* Sender)
{
    if (Sender != FFileFrame || !PanelShown()) return;
    const std::vector<TOutlineItem>& Items = FFileFrame->Outline();
    // An edit that leaves the entries where they were (typing in a
    // heading) changes only the texts that differ: a long outline is not
    // made again at every pause.
    if (Items.size() == FListed.size() && FList->topLevelItemCount() > 0) {
        bool Same = true;
        // The same depths in the same order give the same tree, so the rows and the indexes stored
        // in them still hold.
        for (size_t I = 0; Same && I < Items.size(); ++I) Same = Items[I].Depth == FListed[I].Depth;
        if (Same) {
            for (size_t I = 0; I < Items.size(); ++I)
                if (Items[I].Text != FListed[I].Text) {
                    FRows[I]->setText(0, QString::fromUtf8(Items[I].Text.data(), qsizetype(Items[I].Text.size())));
                    FListed[I].Text = Items[I].Text;
                }
            return;
        }
    }
    // The entry the reader was on stays current when it is still there.
    const QString Current = FList->currentItem() ? FList->currentItem()->text(0) : QString();
    FList->setUpdatesEnabled(false);
    FList->clear();
    FRows.clear();
    std::vector<QTreeWidgetItem*> Parents; // by depth
    QTreeWidgetItem* Keep = nullptr;
    for (size_t I = 0; I < Items.size(); ++I) {
        const TOutlineItem& Entry = Items[I];
        // An entry goes at most one level below the one before it, and a negative depth counts as
        // 0. Depths 0, 2, 1 give a top entry with two children: the 2 is cut to 1, as only one
        // parent is known by then.
        const size_t Depth = std::min(size_t(std::max(Entry.Depth, 0)), Parents.size());
        Parents.resize(Depth);
        auto* Item = Parents.empty() ? new QTreeWidgetItem(FList) : new QTreeWidgetItem(Parents.back());
        Item->setText(0, QString::fromUtf8(Entry.Text.data(), qsizetype(Entry.Text.size())));
        // The index into Outline(), which ItemActivated reads back; a row's place within its
        // parent would not give it.
        Item->setData(0, Qt::UserRole, qulonglong(I));
        // Entries are matched by text alone, so of several with the same text the first is taken.
        if (!Keep && !Current.isEmpty() && Item->text(0) == Current) Keep = Item;
        Parents.push_back(Item);
        FRows.push_back(Item);
    }
    FList->expandAll();
    // Emits neither itemActivated nor itemClicked, so the caret in the document stays where it is.
    if (Keep) FList->setCurrentItem(Keep);
    FList->setUpdatesEnabled(true);
    FListed = Items;
}

void TOutlinePanel::ItemActivated(QTreeWidgetItem* Item)
{
    if (!Item || !FFileFrame) return;
    FFileFrame->GoToOutline(size_t(Item->data(0, Qt::UserRole).toULongLong()));
}

bool TOutlinePanel::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == FList && E->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(E);
        if (Key->key() == Qt::Key_Escape && FFileFrame) {
            FFileFrame->FocusDocument();
            return true;
        }
    }
    return QObject::eventFilter(Watched, E);
}

} // namespace Orvane

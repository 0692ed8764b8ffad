/*
 * Adds the live page's outline toggle and width submenu to the View menu and keeps both in step
 * with the attached frame's TViewOptions. A command reads the frame's options, changes one field,
 * sets them back and emits OnViewChange on the frame's behalf. That signal returns here through
 * FrameViewChange to Update, which sets the check marks from the options. With no frame attached,
 * the commands return at once.
 */
#include "app/LivePageChoices.h"

#include "app/Commands.h"
#include "frames/FFrame.h"
#include "frames/HtmFrameLive.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"

#include <QActionGroup>
#include <QMenu>

namespace Orvane {

namespace {

// The widths' hints and objects' names, beside their captions.
const struct {
    // Matched against the Width of each LiveWidths entry; an entry without a row here still gets
    // its menu item, but no object name and no status tip.
    int Width;
    const char* Hint;
    const char* Action;
} WidthItems[] = {
    {0, "Lays the live page out at the width it has beside the text", "LiveWidthFitAction"},
    {390, "Lays the live page out at a phone's width, scaled down where it does not fit", "LiveWidthPhoneAction"},
    {820, "Lays the live page out at a tablet's width, scaled down where it does not fit", "LiveWidthTabletAction"},
    {1280, "Lays the live page out at a desktop's width, scaled down where it does not fit", "LiveWidthDesktopAction"},
};

} // namespace

TLivePageChoices::TLivePageChoices(QWidget* Window) : QObject(Window)
{
    auto* View = Window->findChild<QMenu*>(QStringLiteral("View1"));
    FOutline = new QAction(QStringLiteral("Show the element at the caret"), Window);
    FOutline->setObjectName(QStringLiteral("LiveOutlineAction"));
    FOutline->setCheckable(true);
    FOutline->setChecked(true);
    FOutline->setStatusTip(QStringLiteral(
        "Outlines on the live page the element the caret is in; Ctrl+click on the page finds an element's tag"));
    BindCommand(FOutline, this, [this] { ToggleOutline(); });

    FWidthMenu = new QMenu(QStringLiteral("Live preview width"), Window);
    FWidthMenu->setObjectName(QStringLiteral("LiveWidthMenu"));
    FWidthMenu->setAccessibleName(QStringLiteral("Live preview width"));
    FWidthMenu->menuAction()->setStatusTip(QStringLiteral("The width the live page is laid out at"));
    auto* Group = new QActionGroup(FWidthMenu);
    Group->setExclusive(true);
    for (const TLiveWidth& W : LiveWidths) {
        QAction* Action = FWidthMenu->addAction(QLatin1String(W.Caption));
        for (const auto& Item : WidthItems)
            if (Item.Width == W.Width) {
                Action->setObjectName(QLatin1String(Item.Action));
                Action->setStatusTip(QLatin1String(Item.Hint));
            }
        Action->setCheckable(true);
        Action->setChecked(W.Width == 0);
        Group->addAction(Action);
        BindCommand(Action, this, [this, Width = W.Width] { SetWidth(Width); });
        FWidths.emplace_back(Action, W.Width);
    }
    AutoAccelerators(FWidthMenu);
    // Without a View menu the actions are still made and bound, so the accessors and Update have
    // them; they are just not put in that menu.
    if (!View) return;
    // After what the live page follows, with the live page's other items.
    QAction* Before = nullptr;
    const QList<QAction*> Items = View->actions();
    for (qsizetype I = 0; I + 1 < Items.size(); ++I)
        if (Items[I]->menu() && Items[I]->menu()->objectName() == QLatin1String("LiveFollowsMenu"))
            Before = Items[I + 1];
    View->insertMenu(Before, FWidthMenu);
    // Inserted before the width submenu, so the order is LiveFollowsMenu, outline, width, then
    // whatever followed. With LiveFollowsMenu absent or last, Before is null and the two go at the
    // end.
    View->insertAction(FWidthMenu->menuAction(), FOutline);
    AutoAccelerators(View);
}

void TLivePageChoices::Attach(TFileFrame* Frame)
{
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnViewChange, this, &TLivePageChoices::FrameViewChange);
    Update();
}

void TLivePageChoices::FrameViewChange(TFileFrame*)
{
    Update();
}

void TLivePageChoices::Update()
{
    const TViewOptions O = FFileFrame ? FFileFrame->ViewOptions() : TViewOptions();
    FOutline->setChecked(O.LiveOutline);
    // With LiveWidth 820 the item paired with 820 is checked and the others are cleared; a width
    // that no item has leaves them all unchecked.
    for (const auto& [Action, Width] : FWidths) Action->setChecked(O.LiveWidth == Width);
}

// Flips the value held in the frame's options rather than taking the action's check mark, so the
// options decide what Update then shows.
void TLivePageChoices::ToggleOutline()
{
    if (!FFileFrame) return;
    TViewOptions O = FFileFrame->ViewOptions();
    O.LiveOutline = !O.LiveOutline;
    FFileFrame->SetViewOptions(O);
    // Told as a change from the frame: the View choices keep it.
    Q_EMIT FFileFrame->OnViewChange(FFileFrame);
}

void TLivePageChoices::SetWidth(int Width)
{
    if (!FFileFrame) return;
    // Read whole and set whole, so that the other view options keep their values.
    TViewOptions O = FFileFrame->ViewOptions();
    O.LiveWidth = Width;
    FFileFrame->SetViewOptions(O);
    Q_EMIT FFileFrame->OnViewChange(FFileFrame);
    // Chosen again, it is told again.
    for (const TLiveWidth& W : LiveWidths)
        if (W.Width == Width)
            Q_EMIT FFileFrame->OnNotice(FFileFrame,
                                        QStringLiteral("Live preview width: %1").arg(QLatin1String(W.Caption)));
}

} // namespace Orvane

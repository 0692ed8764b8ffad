// The pad's choices for the live page: beside the text, below it or
// neither (F12 turns it beside and off), and whether it follows the typing
// or the saves; kept between runs with the other View choices.
#include "app/FPad.h"

#include "app/FPadForm.h"
#include "platform/application/Application.h"

#include <QActionGroup>

namespace Orvane {

void TFramePad::BindLive()
{
    auto* Follows = new QActionGroup(this);
    Follows->addAction(ui->LiveTypingAction);
    Follows->addAction(ui->LiveSavingAction);
    Follows->setExclusive(true);
    Bind(ui->LiveBesideAction, &QAction::triggered, this, &TFramePad::LiveBesideActionExecute);
    Bind(ui->LiveBelowAction, &QAction::triggered, this, &TFramePad::LiveBelowActionExecute);
    Bind(ui->LiveTypingAction, &QAction::triggered, this, &TFramePad::LiveTypingActionExecute);
    Bind(ui->LiveSavingAction, &QAction::triggered, this, &TFramePad::LiveSavingActionExecute);
}

void TFramePad::UpdateLiveActions()
{
    const TViewOptions O = FFileFrame ? FFileFrame->ViewOptions() : TViewOptions();
    ui->LiveBesideAction->setChecked(O.LivePreview == TLiveLayout::Beside);
    ui->LiveBelowAction->setChecked(O.LivePreview == TLiveLayout::Below);
    ui->LiveTypingAction->setChecked(O.LiveFollowsTyping);
    ui->LiveSavingAction->setChecked(!O.LiveFollowsTyping);
}

void TFramePad::ChangeLivePreview(TLiveLayout Layout)
{
    TViewOptions O = FFileFrame->ViewOptions();
    // The same choice again turns the page off.
    O.LivePreview = O.LivePreview == Layout ? TLiveLayout::Off : Layout;
    ChangeViewOptions(O);
}

void TFramePad::LiveBesideActionExecute()
{
    ChangeLivePreview(TLiveLayout::Beside);
}

void TFramePad::LiveBelowActionExecute()
{
    ChangeLivePreview(TLiveLayout::Below);
}

void TFramePad::LiveTypingActionExecute()
{
    SetViewOption(&TViewOptions::LiveFollowsTyping, true);
}

void TFramePad::LiveSavingActionExecute()
{
    SetViewOption(&TViewOptions::LiveFollowsTyping, false);
}

} // namespace Orvane

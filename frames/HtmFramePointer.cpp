#include "frames/HtmFramePointer.h"

#include "frames/HtmFrame.h"
#include "frames/html/TagTools.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/preview/LiveOverlay.h"
#include "platform/preview/LivePage.h"
#include "ui_HtmFrame.h"

#include <string_view>
#include <utility>

namespace Orvane {

THtmPointer::THtmPointer(THtmFrame& Frame, Ui::HtmFrame* Form, TLivePage& Page)
    : QObject(&Page), FFrame(Frame), ui(Form), FPage(Page), FOverlay(new TLiveOverlay(Page))
{
    FTimer.setSingleShot(true);
    Bind(&FTimer, &QTimer::timeout, this, &THtmPointer::Follow);
    // Each version the page shows lays its elements out anew.
    Bind(&FPage, &TLivePage::Updated, this, &THtmPointer::PageUpdated);
    Bind(FOverlay, &TLiveOverlay::Picked, this, &THtmPointer::Picked);
}

bool THtmPointer::Wanted() const
{
    return FFrame.FViewOptions.LiveOutline && !FFrame.FileName().empty() && FPage.isVisible();
}

void THtmPointer::TextChanged()
{
    ++FEdits;
}

void THtmPointer::PageUpdated()
{
    if (Wanted()) FTimer.start(FollowMs);
}

void THtmPointer::CaretMoved()
{
    if (Wanted() && !FTimer.isActive()) FTimer.start(FollowMs);
}

void THtmPointer::ApplyOptions()
{
    if (!Wanted()) {
        FTimer.stop();
        FOverlay->Hide();
        FRevealDue = true;
        return;
    }
    FTimer.start(0);
}

const Html::TTextShift& THtmPointer::Shift()
{
    const unsigned Version = FPage.ShownVersion();
    if (FShiftKnown && FShiftEdits == FEdits && FShiftVersion == Version) return FShift;
    const QByteArray& Shown = FPage.FrontSource();
    FShift.Compare(std::string_view(Shown.constData(), size_t(Shown.size())), FFrame.FTags->Text());
    FShiftKnown = true;
    FShiftEdits = FEdits;
    FShiftVersion = Version;
    return FShift;
}

void THtmPointer::Follow()
{
    if (!Wanted()) {
        FOverlay->Hide();
        return;
    }
    const long Caret = long(ui->HtmMemo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const std::vector<long> Around = Html::ElementsAt(FFrame.FTags->Scanner(), FFrame.FTags->Text(), Caret);
    const bool Edited = std::exchange(FFollowedEdits, FEdits) != FEdits;
    const long Innermost = Around.empty() ? -1 : Around.front();
    const bool Reveal = std::exchange(FRevealDue, false) || (!Edited && Innermost != FFollowed);
    FFollowed = Innermost;
    // The same elements in the version shown; one typed since is not
    // there yet, and the one around it stands for it meanwhile.
    const Html::TTextShift& Between = Shift();
    std::vector<long> Shown;
    for (const long Start : Around)
        if (const long At = Between.ToOld(Start); At >= 0) Shown.push_back(At);
    FOverlay->Outline(std::move(Shown), FPage.ShownVersion(), Reveal);
}

void THtmPointer::Picked(long Offset, unsigned Version)
{
    if (Version != FPage.ShownVersion() || FFrame.FileName().empty()) return;
    // A tag that was changed since the version shown is not found again.
    const long Start = Shift().ToNew(Offset);
    const long Length = long(ui->HtmMemo->TextLength());
    if (Start < 0 || Start >= Length) return;
    // In the tag's name: the tag tools mark it and its partner.
    ui->HtmMemo->GoToPosition(Start + 1);
    ui->HtmMemo->setFocus();
    FFrame.EditStateChange();
}

} // namespace Orvane

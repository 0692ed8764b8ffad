// The HTML frame's live page and its text pointing at each other: the
// element at the caret outlined on the page (View > "Show the element at the
// caret"), and a Ctrl+click or Ctrl+Return on the page's element putting the
// caret on its start tag. The live page may show an older version of the
// text than the editor holds (typing not shown yet, or saves only): places
// are carried between the two across the stretch that changed.
#pragma once

#include "frames/html/SourceMap.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace Ui {
class HtmFrame;
}

namespace Orvane {

class THtmFrame;
class TLiveOverlay;
class TLivePage;

class THtmPointer : public QObject {
public:
    THtmPointer(THtmFrame& Frame, Ui::HtmFrame* Form, TLivePage& Page);

    // The text changed; the caret moved; the View choices, or whether the
    // page is on, changed.
    void TextChanged();
    void CaretMoved();
    void ApplyOptions();

    TLiveOverlay* Overlay() const { return FOverlay; }

    // How soon after a move of the caret the outline follows: moves that
    // come together (a key held down) are one.
    static constexpr int FollowMs = 10;

private:
    bool Wanted() const;
    void Follow();
    void PageUpdated();
    // The text's stretch that changed since the version the page shows.
    const Html::TTextShift& Shift();
    void Picked(long Offset, unsigned Version);

    THtmFrame& FFrame;
    Ui::HtmFrame* ui;
    TLivePage& FPage;
    TLiveOverlay* FOverlay = nullptr;
    QTimer FTimer;
    // Bumped at each edit: what Shift compared is of one edit and version.
    unsigned FEdits = 0;
    bool FShiftKnown = false;
    unsigned FShiftEdits = 0, FShiftVersion = 0;
    Html::TTextShift FShift;
    // The edits as the outline last followed the caret, and the element it
    // was sent to then (in the text's offsets): only a move to another
    // element, not an edit, scrolls the page to it.
    unsigned FFollowedEdits = 0;
    long FFollowed = -1;
    bool FRevealDue = true;
};

} // namespace Orvane

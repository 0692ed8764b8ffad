// The HTML frame's live page: its views (the page and its splitter with the
// editor), its timers and what it waits for. The frame tells it of each
// edit, load and save and of a change of the View choices; it gives the
// page the text when that is due and in sight.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <cstddef>

class QSplitter;
class QTimer;

namespace Ui {
class HtmFrame;
}

namespace Orvane {

class THtmFrame;
class TWindowBus;
class THtmPointer;
class TLivePage;

// The widths the live page may be laid out at (View > "Live preview
// width"), in CSS pixels (0: the width it is given), as the menu and the
// configuration name them.
struct TLiveWidth {
    int Width;
    const char* Caption;
    const char* Name;
};
inline constexpr TLiveWidth LiveWidths[] = {
    {0, "Fit", "fit"},
    {390, "Phone (390 px)", "phone"},
    {820, "Tablet (820 px)", "tablet"},
    {1280, "Desktop (1280 px)", "desktop"},
};

class THtmLive : public QObject {
public:
    // Form: the frame's form, whose text page the splitter goes on once
    // the page is first turned on.
    THtmLive(THtmFrame& Frame, Ui::HtmFrame* Form);

    // The page and its splitter, made when first turned on; null until then.
    TLivePage* LivePage() const { return FLivePage; }
    QSplitter* LiveSplitter() const { return FLiveSplitter; }
    // The outline of the element at the caret and the Ctrl+click on the
    // page; null until the page is made.
    THtmPointer* Pointer() const { return FPointer; }

    // Laid out as the View choices say.
    void ApplyLiveLayout();
    // The text changed; a file was loaded or saved, or the document made
    // new, or what the page follows changed.
    void LiveTextChange();
    void LiveFileChange();
    // The caret moved: a version waiting for it to leave a script is shown.
    void LiveCaretMove();
    // The other windows' texts of the files the page uses are followed
    // over Bus.
    void SetWindowBus(TWindowBus* Bus);

    // A version that must be loaded afresh is shown this long after the
    // typing stops, and at least this often while it goes on; one the page
    // can be patched with goes at the next turn after its key, once the
    // patch before it is answered and at least LivePatchSpacingMs after
    // it was sent. Above LiveTypingLimit bytes the page shows the saves
    // only.
    static constexpr int LiveQuietMs = 300, LiveLongestMs = 1000, LivePatchSpacingMs = 200;
    static constexpr size_t LiveTypingLimit = size_t(2) * 1024 * 1024;

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void ApplyLiveSplit();
    void MakeLivePage();
    bool LiveOn() const;
    bool LiveFollowsTyping() const;
    void LiveTimeUp();
    void LiveWaitForPause();
    void LivePatchSoon();
    void LivePatchDue();
    // The text a version of Bytes shows, as the editor holds it (what the
    // page's offsets count in); a null Bytes: the file as saved.
    QByteArray ShownSource(const QByteArray& Bytes) const;
    void LivePatched();
    void LivePatchRefused();
    void LiveIntoSight();
    void LiveSplitterMoved();
    void TellLiveLimit();
    void TellLiveWidth();
    bool CaretInScript() const;
    void RenderLive();
    QByteArray LiveBytes(bool& Utf8) const;
    const std::string& FileName() const;
    const std::string& FilePath() const;

    THtmFrame& FFrame;
    Ui::HtmFrame* ui;
    TLivePage* FLivePage = nullptr;
    THtmPointer* FPointer = nullptr; // the page's child
    QSplitter* FLiveSplitter = nullptr;
    QTimer* FLiveQuiet = nullptr;
    QTimer* FLiveLongest = nullptr;
    QTimer* FLivePatch = nullptr;
    QElapsedTimer FLiveLastPatch; // since the last patch was sent
    // A version not shown yet; from a load or save (not from typing); one
    // that waits for the caret to leave a script.
    bool FLiveDue = false, FLiveFromFile = false, FLiveWaitsForCaret = false;
    bool FLiveLimitTold = false;
    bool FLiveSplitDue = false; // the kept split, once the splitter has a size
    TWindowBus* FBus = nullptr;
};

} // namespace Orvane

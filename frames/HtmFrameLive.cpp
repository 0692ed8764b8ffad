// The HTML frame's live page: the document rendered beside the text or
// below it, following the typing or the saves. The editor never waits for
// it: an edit only starts timers. A page that can be patched is given the
// change right after the key, one patch on its way at a time, the keys that
// come meanwhile going together into the next; a version that must be
// loaded afresh is given when the typing pauses (or has gone on for a
// while), and while the caret is not inside a script, whose half-typed lines
// would run. Either only while the page is in sight.
#include "frames/HtmFrameLive.h"

#include "frames/HtmFrame.h"
#include "frames/HtmFramePointer.h"

#include "frames/encoding/TextEncoding.h"
#include "frames/html/LivePatch.h"
#include "frames/html/TagScanner.h"
#include "frames/html/TagTools.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/preview/LivePage.h"
#include "platform/preview/LiveSite.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QEvent>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace Orvane {

namespace {
const char* const LiveLimitHint = "The live preview follows saving: the document is larger than 2 MB";
} // namespace

THtmLive::THtmLive(THtmFrame& Frame, Ui::HtmFrame* Form) : FFrame(Frame), ui(Form) {}

const std::string& THtmLive::FileName() const
{
    return FFrame.FileName();
}

const std::string& THtmLive::FilePath() const
{
    return FFrame.FilePath();
}

bool THtmLive::LiveOn() const
{
    return FLivePage && !FLivePage->isHidden();
}

bool THtmLive::LiveFollowsTyping() const
{
    return FFrame.FViewOptions.LiveFollowsTyping && ui->HtmMemo->TextLength() <= LiveTypingLimit;
}

void THtmLive::MakeLivePage()
{
    QWidget* Focus = QApplication::focusWidget();
    const bool EditorFocused = Focus && (Focus == ui->HtmMemo || ui->HtmMemo->isAncestorOf(Focus));
    FLiveSplitter = new QSplitter(ui->TextSheet);
    FLiveSplitter->setObjectName(QStringLiteral("LiveSplitter"));
    FLiveSplitter->setChildrenCollapsible(false);
    delete ui->TextSheetLayout->replaceWidget(ui->HtmMemo, FLiveSplitter);
    FLiveSplitter->addWidget(ui->HtmMemo);
    FLivePage = new TLivePage;
    FLivePage->setObjectName(QStringLiteral("LivePage"));
    FLivePage->SetPatchRules(&Html::LivePatchRules());
    // Another window's typing in a file the page uses is waited for as
    // this one's is.
    FLivePage->Site()->SetTypingTimes(LiveQuietMs, LiveLongestMs);
    FLivePage->Site()->SetBus(FBus);
    FLivePage->setVisible(false);
    FLivePage->setMinimumSize(40, 40);
    FLiveSplitter->addWidget(FLivePage);
    // Made after the page was shown, it would stay hidden with it.
    FLiveSplitter->setVisible(true);
    FLiveSplitter->installEventFilter(this);
    FLiveSplitDue = true;
    // With the page they serve, named: what is due when can be looked at.
    const auto MakeTimer = [this](const char* Name) {
        auto* Timer = new QTimer(FLivePage);
        Timer->setObjectName(QLatin1String(Name));
        Timer->setSingleShot(true);
        return Timer;
    };
    FLiveQuiet = MakeTimer("LiveQuietTimer");
    FLiveLongest = MakeTimer("LiveLongestTimer");
    FLivePatch = MakeTimer("LivePatchTimer");
    Bind(FLiveQuiet, &QTimer::timeout, this, &THtmLive::LiveTimeUp);
    Bind(FLiveLongest, &QTimer::timeout, this, &THtmLive::LiveTimeUp);
    Bind(FLivePatch, &QTimer::timeout, this, &THtmLive::LivePatchDue);
    Bind(FLivePage, &TLivePage::Updated, this, &THtmLive::LivePatched);
    Bind(FLivePage, &TLivePage::PatchRefused, this, &THtmLive::LivePatchRefused);
    Bind(FLivePage, &TLivePage::CameIntoSight, this, &THtmLive::LiveIntoSight);
    Bind(FLivePage, &TLivePage::ConsoleMessage, &FFrame, &THtmFrame::PageConsoleMessage);
    Bind(FLivePage, &TLivePage::DialogsNotShown, &FFrame, &THtmFrame::HtmViewDialogsNotShown);
    Bind(FLivePage, &TLivePage::ZoomWheel, &FFrame, &THtmFrame::HtmViewZoomWheel);
    Bind(FLiveSplitter, &QSplitter::splitterMoved, this, &THtmLive::LiveSplitterMoved);
    FPointer = new THtmPointer(FFrame, ui, *FLivePage);
    Bind(FLivePage, &TLivePage::CameIntoSight, FPointer, &THtmPointer::ApplyOptions);
    // Moved into the splitter, the editor keeps the focus it had.
    if (EditorFocused) ui->HtmMemo->setFocus();
}

void THtmLive::SetWindowBus(TWindowBus* Bus)
{
    FBus = Bus;
    if (FLivePage) FLivePage->Site()->SetBus(Bus);
}

void THtmLive::ApplyLiveSplit()
{
    const int Extent =
        FLiveSplitter->orientation() == Qt::Horizontal ? FLiveSplitter->width() : FLiveSplitter->height();
    if (!FLiveSplitDue || Extent <= 0 || !LiveOn() || !FLiveSplitter->isVisible()) return;
    FLiveSplitDue = false;
    const int Text = int(qint64(Extent) * std::clamp(FFrame.FViewOptions.LiveSplit, 50, 950) / 1000);
    FLiveSplitter->setSizes({Text, Extent - Text});
}

void THtmLive::ApplyLiveLayout()
{
    const TLiveLayout Layout = FFrame.FViewOptions.LivePreview;
    const bool Wanted = Layout != TLiveLayout::Off && !FileName().empty();
    if (!Wanted && !FLivePage) return;
    if (!FLivePage) MakeLivePage();
    const Qt::Orientation Orientation = Layout == TLiveLayout::Below ? Qt::Vertical : Qt::Horizontal;
    if (FLiveSplitter->orientation() != Orientation) {
        FLiveSplitter->setOrientation(Orientation);
        FLiveSplitDue = true;
        ApplyLiveSplit();
    }
    FLivePage->SetZoomFactor(THtmFrame::PageZoomFactor(FFrame.FViewOptions.PageZoom));
    FLivePage->SetLayoutWidth(FFrame.FViewOptions.LiveWidth);
    FPointer->ApplyOptions();
    if (Wanted == LiveOn()) return;
    if (!Wanted) {
        // Hidden, it renders nothing; the page is put away by the engine.
        FLiveQuiet->stop();
        FLiveLongest->stop();
        FLivePatch->stop();
        FLiveDue = FLiveWaitsForCaret = false;
        if (FLivePage->isAncestorOf(QApplication::focusWidget()) && ui->HtmMemo->isVisible()) ui->HtmMemo->setFocus();
        FLivePage->setVisible(false);
        return;
    }
    FLivePage->setVisible(true);
    if (FFrame.FViewOptions.LiveWidth != 0) TellLiveWidth();
    FLiveSplitDue = true;
    ApplyLiveSplit();
    FLiveDue = FLiveFromFile = true;
    FLiveQuiet->start(0);
}

bool THtmLive::eventFilter(QObject* Watched, QEvent* E)
{
    // The split the user last left, once the splitter knows its size.
    if (Watched == FLiveSplitter && E->type() == QEvent::Resize) ApplyLiveSplit();
    return QObject::eventFilter(Watched, E);
}

void THtmLive::LiveSplitterMoved()
{
    const QList<int> Sizes = FLiveSplitter->sizes();
    if (Sizes.size() != 2 || Sizes[0] + Sizes[1] <= 0) return;
    FFrame.FViewOptions.LiveSplit = int(qint64(Sizes[0]) * 1000 / (Sizes[0] + Sizes[1]));
    Q_EMIT FFrame.OnViewChange(&FFrame);
}

void THtmLive::TellLiveLimit()
{
    if (FLiveLimitTold || !FFrame.FViewOptions.LiveFollowsTyping || ui->HtmMemo->TextLength() <= LiveTypingLimit)
        return;
    FLiveLimitTold = true;
    Q_EMIT FFrame.OnNotice(&FFrame, QLatin1String(LiveLimitHint));
}

void THtmLive::TellLiveWidth()
{
    for (const TLiveWidth& W : LiveWidths)
        if (W.Width == FFrame.FViewOptions.LiveWidth)
            Q_EMIT FFrame.OnNotice(&FFrame, QStringLiteral("Live preview width: %1").arg(QLatin1String(W.Caption)));
}

void THtmLive::LiveTextChange()
{
    if (FPointer) FPointer->TextChanged();
    if (!LiveOn()) return;
    if (!LiveFollowsTyping()) {
        TellLiveLimit();
        return;
    }
    FLiveDue = true;
    FLiveFromFile = false;
    if (FLivePage->Patches())
        LivePatchSoon();
    else
        LiveWaitForPause();
}

void THtmLive::LiveWaitForPause()
{
    FLiveQuiet->start(LiveQuietMs);
    if (!FLiveLongest->isActive()) FLiveLongest->start(LiveLongestMs);
}

void THtmLive::LivePatchSoon()
{
    // With a patch on its way, or one about to go, this key goes with it
    // or with the next one. Keys that keep coming are sent together, a
    // patch at most every LivePatchSpacingMs: each new version costs the
    // window a frame of the page, which counts at every key.
    if (FLivePage->Updating() || FLivePatch->isActive()) return;
    const qint64 Since = FLiveLastPatch.isValid() ? FLiveLastPatch.elapsed() : qint64(LivePatchSpacingMs);
    FLivePatch->start(int(std::clamp<qint64>(LivePatchSpacingMs - Since, 0, LivePatchSpacingMs)));
}

void THtmLive::LivePatchDue()
{
    // A patch runs no script of the page: the caret inside one is no reason
    // to wait (the page turns down a version whose parse has one).
    if (!FLiveDue || FLiveFromFile || !LiveOn() || !FLivePage->InSight() || FileName().empty() ||
        !LiveFollowsTyping() || FLivePage->Updating())
        return;
    bool Utf8 = false;
    const QByteArray Bytes = LiveBytes(Utf8);
    FLivePage->SetNextSource(ShownSource(Bytes));
    if (!FLivePage->PatchDocument(FilePath(), Bytes, Utf8)) {
        // Not one to patch: loaded after the pause.
        LiveWaitForPause();
        return;
    }
    FLiveLastPatch.start();
    FLiveDue = FLiveWaitsForCaret = false;
    FLiveQuiet->stop();
    FLiveLongest->stop();
}

void THtmLive::LivePatched()
{
    // What was typed while the page was busy (patched, or loaded).
    if (FLiveDue && !FLiveFromFile && FLivePage->Patches()) LivePatchSoon();
}

void THtmLive::LivePatchRefused()
{
    // The page shows the version before: this one, and those after it, are
    // loaded after the pause.
    FLiveDue = true;
    FLiveFromFile = false;
    LiveWaitForPause();
}

void THtmLive::LiveFileChange()
{
    FLiveLimitTold = false;
    if (!LiveOn()) return;
    FLiveDue = FLiveFromFile = true;
    FLiveWaitsForCaret = false;
    TellLiveLimit();
    // After the command that saved or loaded is done.
    FLiveQuiet->start(0);
}

void THtmLive::LiveIntoSight()
{
    // Caught up once the window has settled, not in the middle of showing.
    if (FLiveDue && LiveOn()) FLiveQuiet->start(LiveQuietMs);
}

void THtmLive::LiveTimeUp()
{
    FLiveQuiet->stop();
    FLiveLongest->stop();
    if (!FLiveDue || !LiveOn() || !FLivePage->InSight()) return;
    if (!FLiveFromFile && CaretInScript()) {
        FLiveWaitsForCaret = true;
        return;
    }
    RenderLive();
}

void THtmLive::LiveCaretMove()
{
    if (FPointer) FPointer->CaretMoved();
    if (!FLiveWaitsForCaret || CaretInScript()) return;
    FLiveWaitsForCaret = false;
    LiveTimeUp();
}

bool THtmLive::CaretInScript() const
{
    const TMemo* Memo = ui->HtmMemo;
    const long Caret = long(Memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const std::string_view Text(Memo->CharacterPointer(), Memo->TextLength());
    Html::TTagScanner& Scanner = FFrame.FTags->Scanner();
    if (Scanner.PlaceOf(Text, Caret) != Html::TTagScanner::TPlace::RawText) return false;
    // The raw text of the element open there: a script's, or a style's,
    // a textarea's and the like, which run nothing.
    const std::vector<Html::TOpenElement> Open = Scanner.OpenAt(Text, Caret);
    return !Open.empty() && Open.back().Tag.Name == "script";
}

QByteArray THtmLive::LiveBytes(bool& Utf8) const
{
    const TMemo* Memo = ui->HtmMemo;
    const std::string_view Text(Memo->CharacterPointer(), Memo->TextLength());
    const auto ReadAsUtf8 = [](std::string_view Bytes) {
        return ByteOrderMark(Bytes) == Encodings::Utf8 || EncodingNamed(DeclaredCharset(Bytes)) == Encodings::Utf8;
    };
    const TDocFormat& Format = FFrame.DocFormat().Format();
    if (!Format.Bytes && Format.Encoding != Encodings::Utf8) {
        // As the save would write it, so that the page reads it by its own
        // declaration; a text the encoding cannot hold yet goes as it is,
        // UTF-8, and is read so whatever the page declares.
        std::string Encoded;
        TEncodeLoss Loss;
        if (EncodeText(Text, Format.Encoding, Format.Bom, Encoded, Loss)) {
            Utf8 = ReadAsUtf8(Encoded);
            return QByteArray::fromStdString(Encoded);
        }
        Utf8 = true;
    } else {
        Utf8 = ReadAsUtf8(Text);
    }
    return QByteArray(Text.data(), qsizetype(Text.size()));
}

void THtmLive::RenderLive()
{
    FLiveDue = FLiveWaitsForCaret = false;
    if (FileName().empty()) return;
    if (LiveFollowsTyping()) {
        bool Utf8 = false;
        const QByteArray Bytes = LiveBytes(Utf8);
        FLivePage->SetNextSource(ShownSource(Bytes));
        FLivePage->ShowDocument(FilePath(), Bytes, Utf8);
    } else {
        FLivePage->SetNextSource(ShownSource({}));
        FLivePage->ShowFile(FilePath());
    }
}

QByteArray THtmLive::ShownSource(const QByteArray& Bytes) const
{
    // The text as the editor holds it, which the offsets into the page
    // shown count in: the bytes given, unless they are another encoding's.
    // The same bytes (UTF-8, or ASCII in any encoding) are given once.
    const TMemo* Memo = ui->HtmMemo;
    const TDocFormat& Format = FFrame.DocFormat().Format();
    const std::string_view Shown(Memo->CharacterPointer(), Memo->TextLength());
    const bool Same = !Bytes.isNull() && (Format.Bytes || Format.Encoding == Encodings::Utf8 ||
                                          std::string_view(Bytes.constData(), size_t(Bytes.size())) == Shown);
    return Same ? Bytes : QByteArray(Shown.data(), qsizetype(Shown.size()));
}

} // namespace Orvane

#include "platform/preview/LivePage.h"
#include "platform/preview/LivePatchRules.h"
#include "platform/preview/LiveSite.h"

#include "files/Utf8.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"
#include "platform/preview/WebEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHideEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Orvane {

namespace {

const char* const LiveName = "Live preview";

bool SameDocument(const QUrl& A, const QUrl& B)
{
    return A.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == B.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

// The live page's functions in the page (LivePatch.js), read once.
const QString& LivePatchScript()
{
    static const QString Source = [] {
        QFile File(QStringLiteral(":/preview/LivePatch.js"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }();
    return Source;
}

// The functions for the files a page uses (LiveSite.js), read once.
const QString& LiveSiteScript()
{
    static const QString Source = [] {
        QFile File(QStringLiteral(":/preview/LiveSite.js"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }();
    return Source;
}

// The map between the text and the page's nodes (LiveSource.js), read once.
const QString& LiveSourceScript()
{
    static const QString Source = [] {
        QFile File(QStringLiteral(":/preview/LiveSource.js"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }();
    return Source;
}

// A call of one of those functions, its argument written as JSON: a
// script's string holds any text as it is.
QString Call(QLatin1String Function, const QJsonObject& Argument)
{
    return Function + QLatin1Char('(') + QString::fromUtf8(QJsonDocument(Argument).toJson(QJsonDocument::Compact)) +
           QLatin1Char(')');
}

bool IsAscii(std::string_view Bytes)
{
    return std::all_of(Bytes.begin(), Bytes.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

// The text of Bytes as the page reads them, when they are UTF-8 (a byte
// order mark read as such).
bool Utf8Text(const QByteArray& Bytes, QString& Text, bool& Ascii)
{
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    Text = Decoder.decode(Bytes);
    if (Decoder.hasError()) return false;
    if (Text.startsWith(QChar(0xFEFF))) Text.remove(0, 1);
    Ascii = IsAscii(std::string_view(Bytes.constData(), size_t(Bytes.size())));
    return true;
}

// The length in UTF-16 of valid UTF-8: a unit for each character, two for
// one beyond the first plane.
qsizetype Utf16Length(std::string_view Bytes)
{
    qsizetype Units = 0;
    for (const char C : Bytes) {
        const auto B = static_cast<unsigned char>(C);
        Units += !Utf8Trail(B) + (B >= 0xF0);
    }
    return Units;
}

bool StartsWithMark(const QByteArray& Bytes)
{
    return Bytes.startsWith("\xEF\xBB\xBF");
}

} // namespace

bool TLivePage::Patchable(std::string_view Bytes) const
{
    return FRules && FRules->Patchable(Bytes);
}

TLivePage::TLivePage(QWidget* Parent) : QWidget(Parent)
{
    setAccessibleName(QLatin1String(LiveName));
    setStatusTip(QLatin1String(LiveName));
    TLiveSite::TPage Site;
    Site.RunInFront = [this](const QString& Script, std::function<void(const QVariant&)> Done) {
        return RunInFront(Script, std::move(Done));
    };
    Site.Reload = [this] { Reload(); };
    Site.SetFileBytes = [this](const QByteArray& Path, const QByteArray& Bytes, bool Given) {
        for (const auto& V : FViews)
            if (V) V->SetFileBytes(Path, Bytes, Given);
    };
    FSite = new TLiveSite(std::move(Site), this);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        switch (FStage) {
        case TStage::Idle:
            return;
        case TStage::Patching:
            // The page may yet take the patch: what it holds is not known.
            FFrontHasText = false;
            [[fallthrough]];
        case TStage::Asking:
            // The page shown does not answer: a script that never ends. It
            // stays in sight until the new version can take its place.
            FFrontStuck = true;
            Load(FPlace);
            return;
        case TStage::Loading:
            // Still loading (a slow server, say): shown as far as it got,
            // if it answers at all.
            FAnyAddress = true;
            Settle();
            return;
        case TStage::Settling:
            if (!FAnyAddress) {
                // No answer yet: a page still on its way (the engine
                // reloading one it put away) answers nothing.
                FStage = TStage::Loading;
                ++FStep;
                FTimer.start(LoadMs);
                return;
            }
            // The new version does not answer: it is put away, and the old
            // one stays. Tried once more, unless a newer one waits: a
            // renderer that was only slow (a large page on a loaded
            // machine) gets a fresh start.
            PutAway(Back());
            if (!FWaiting.Due && !FLoading.Retried) {
                FWaiting = std::move(FLoading);
                FWaiting.Retried = true;
            }
            Finish();
            return;
        }
    });
}

TLivePage::~TLivePage()
{
    // No answer of the views reaches a control that is going.
    FGoing = true;
    ++FStep;
    FViews[0].reset();
    FViews[1].reset();
}

QWidget* TLivePage::View() const
{
    // Null too while the views go: their last answers come then.
    return FFront >= 0 && FViews[FFront] ? FViews[FFront]->Widget() : nullptr;
}

bool TLivePage::InSight() const
{
    return isVisible() && !window()->isMinimized();
}

void TLivePage::SetZoomFactor(double Factor)
{
    FZoomFactor = Factor;
    Lay();
}

void TLivePage::SetLayoutWidth(int Width)
{
    if (Width == FLayoutWidth) return;
    FLayoutWidth = std::max(0, Width);
    Lay();
}

double TLivePage::ViewZoom() const
{
    if (FLayoutWidth <= 0) return FZoomFactor;
    // The engine's own bounds.
    return std::clamp(std::min(FZoomFactor, double(width()) / FLayoutWidth), 0.25, 5.0);
}

QRect TLivePage::ViewRect() const
{
    if (FLayoutWidth <= 0) return rect();
    const int Width = std::max(1, int(std::lround(FLayoutWidth * ViewZoom())));
    return QRect((width() - Width) / 2, 0, Width, height());
}

void TLivePage::Lay()
{
    const QRect Place = ViewRect();
    const double Zoom = ViewZoom();
    const bool Zoomed = Zoom != FLaidZoom;
    FLaidZoom = Zoom;
    for (const auto& V : FViews) {
        if (!V) continue;
        V->Widget()->setGeometry(Place);
        if (Zoomed) V->SetZoomFactor(Zoom);
    }
    Q_EMIT PageMoved();
}

void TLivePage::ShowDocument(const std::string& Path, const QByteArray& Bytes, bool Utf8)
{
    if (FCannotStart) return;
    FWaiting = {true, false, false, Utf8, Path, Bytes, std::exchange(FNextSource, {})};
    if (FStage == TStage::Idle && InSight()) Start();
}

void TLivePage::ShowFile(const std::string& Path)
{
    if (FCannotStart) return;
    FWaiting = {true, true, false, false, Path, {}, std::exchange(FNextSource, {})};
    if (FStage == TStage::Idle && InSight()) Start();
}

bool TLivePage::Patches() const
{
    return !FCannotStart && FFront >= 0 && FFrontPatchable && !FFrontRefused &&
           FViews[FFront]->Widget()->isVisibleTo(this);
}

bool TLivePage::PatchDocument(const std::string& Path, const QByteArray& Bytes, bool Utf8)
{
    if (FStage != TStage::Idle || !InSight() || !Patches() || Path != FFrontPath) return false;
    FLoading = {true, false, false, Utf8, Path, Bytes, std::exchange(FNextSource, {})};
    if (!Plan()) {
        FLoading = {};
        FPlan = {};
        return false;
    }
    // Newer than any version that waits.
    FWaiting = {};
    FAnyAddress = false;
    FFrontStuck = false;
    FPatchOnly = true;
    Patch();
    return true;
}

TWebEngineView* TLivePage::Make(int Index)
{
    if (FViews[Index]) return FViews[Index].get();
    TWebEngineViewHost Host;
    Host.Parent = this;
    Host.StatusTip = QLatin1String(LiveName);
    Host.DialogTitle = ApplicationTitle();
    Host.LoadFinished = [this, Index](bool Ok) {
        if (!FGoing) Loaded(Index, Ok);
    };
    Host.ConsoleMessage = [this](int Level, const QString& Message, int Line, const QUrl& Source) {
        if (!FGoing) Q_EMIT ConsoleMessage(Level, Message, Line, Source);
    };
    Host.DialogsNotShown = [this] {
        if (!FGoing) Q_EMIT DialogsNotShown();
    };
    Host.ZoomWheel = [this](int Steps) {
        if (!FGoing) Q_EMIT ZoomWheel(Steps);
    };
    Host.LocalFileLoaded = [this](const QByteArray& Path, TLocalUse Use) {
        if (!FGoing) FSite->Loaded(Path, Use);
    };
    Host.PageMoved = [this, Index] {
        if (!FGoing && Index == FFront) Q_EMIT PageMoved();
    };
    Host.Pick = [this, Index](bool ByKey, QPointF At) {
        return !FGoing && Index == FFront && FPicker && FPicker(ByKey, At);
    };
    FViews[Index] = MakeWebEngineView(Host);
    FSite->GiveTo([View = FViews[Index].get()](const QByteArray& Path, const QByteArray& Bytes) {
        View->SetFileBytes(Path, Bytes, true);
    });
    FViews[Index]->AddScript(QStringLiteral("orvane-live-site"), LiveSiteScript());
    // Once for the view: each document it shows has them from its start.
    if (FRules) {
        FViews[Index]->AddScript(QStringLiteral("orvane-no-script"), QLatin1String("window.orvaneNoScript = (\n") +
                                                                         FRules->ScriptFreeFunction() +
                                                                         QLatin1String("\n);"));
        FViews[Index]->AddScript(QStringLiteral("orvane-live-patch"), LivePatchScript());
        const QString StartTags = FRules->StartTagsFunction();
        if (!StartTags.isEmpty()) {
            FViews[Index]->AddScript(QStringLiteral("orvane-start-tags"),
                                     QLatin1String("window.orvaneStartTags = (\n") + StartTags + QLatin1String("\n);"));
            FViews[Index]->AddScript(QStringLiteral("orvane-live-source"), LiveSourceScript());
        }
    }
    QWidget* W = FViews[Index]->Widget();
    W->setAccessibleName(QLatin1String(LiveName));
    W->setGeometry(ViewRect());
    W->setVisible(false);
    if (ViewZoom() != 1.0) FViews[Index]->SetZoomFactor(ViewZoom());
    return FViews[Index].get();
}

void TLivePage::Start()
{
    FPatchOnly = false;
    FLoading = std::move(FWaiting);
    FWaiting = {};
    // Another page: the files of the last one are not followed any more.
    if (FLoading.Path != FSitePath) {
        FSite->Forget();
        FSitePath = FLoading.Path;
    }
    FAnyAddress = false;
    FFrontStuck = false;
    TWebEngineView* Front = FFront >= 0 ? FViews[FFront].get() : nullptr;
    if (!Front || !Front->Widget()->isVisibleTo(this)) {
        Load(FPlace);
        return;
    }
    if (!FMustLoad && FFrontPatchable && !FLoading.File && FLoading.Path == FFrontPath && Plan()) {
        Patch();
        return;
    }
    FPlan = {};
    Ask();
}

bool TLivePage::Plan()
{
    FPlan = {};
    const QByteArray& New = FLoading.Bytes;
    const std::string_view NewText(New.constData(), size_t(New.size()));
    if (!FFrontHasText || StartsWithMark(New) || StartsWithMark(FFrontBytes)) {
        FPlan.Whole = true;
        if (!Patchable(NewText) || !Utf8Text(New, FPlan.Text, FPlan.Ascii)) return false;
        FPlan.Length = FPlan.Text.size();
        return FPlan.Ascii || FLoading.Utf8;
    }
    // Only the bytes that changed are looked at: the rest is the text the
    // page holds, which was looked at when it came.
    const QByteArray& Old = FFrontBytes;
    const std::string_view OldText(Old.constData(), size_t(Old.size()));
    const size_t Shorter = std::min(OldText.size(), NewText.size());
    constexpr size_t Block = 4096;
    size_t Head = 0, Tail = 0;
    while (Head + Block <= Shorter && std::memcmp(OldText.data() + Head, NewText.data() + Head, Block) == 0)
        Head += Block;
    while (Head < Shorter && OldText[Head] == NewText[Head]) ++Head;
    const char* const OldEnd = OldText.data() + OldText.size();
    const char* const NewEnd = NewText.data() + NewText.size();
    while (Tail + Block <= Shorter - Head && std::memcmp(OldEnd - Tail - Block, NewEnd - Tail - Block, Block) == 0)
        Tail += Block;
    while (Tail < Shorter - Head && OldEnd[-1 - Tail] == NewEnd[-1 - Tail]) ++Tail;
    // On whole characters.
    while (Head > 0 && ((Head < OldText.size() && Utf8Trail(static_cast<unsigned char>(OldText[Head]))) ||
                        (Head < NewText.size() && Utf8Trail(static_cast<unsigned char>(NewText[Head])))))
        --Head;
    while (Tail > 0 && Utf8Trail(static_cast<unsigned char>(OldEnd[-Tail]))) --Tail;
    const std::string_view OldMiddle = OldText.substr(Head, OldText.size() - Head - Tail);
    const std::string_view NewMiddle = NewText.substr(Head, NewText.size() - Head - Tail);
    // A word that keeps a page from being patched may begin before the
    // change or end after it.
    constexpr size_t Around = 256;
    const size_t From = Head > Around ? Head - Around : 0;
    const size_t To = std::min(NewText.size(), Head + NewMiddle.size() + Around);
    if (!Patchable(NewText.substr(From, To - From))) return false;
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    FPlan.Text = Decoder.decode(QByteArrayView(NewMiddle.data(), qsizetype(NewMiddle.size())));
    if (Decoder.hasError()) return false;
    FPlan.Ascii = FFrontAscii && IsAscii(NewMiddle);
    if (!FPlan.Ascii && !FLoading.Utf8) return false;
    // The shorter side counted, the other known from the length.
    const qsizetype OldMiddleUnits = Utf16Length(OldMiddle);
    if (Head <= Tail) {
        FPlan.Head = Utf16Length(OldText.substr(0, Head));
        FPlan.Tail = FFrontLength - FPlan.Head - OldMiddleUnits;
    } else {
        FPlan.Tail = Utf16Length(OldText.substr(OldText.size() - Tail));
        FPlan.Head = FFrontLength - FPlan.Tail - OldMiddleUnits;
    }
    FPlan.Length = FPlan.Head + FPlan.Text.size() + FPlan.Tail;
    return true;
}

void TLivePage::Patch()
{
    FStage = TStage::Patching;
    const unsigned Step = ++FStep;
    // A large document patched on a loaded machine takes its time; a page
    // that does not answer at all is one whose frames' scripts hold it.
    FTimer.start(SettleMs);
    // Whole, or only the part that changed, which the page puts between
    // the head and the tail of the text it holds: a key costs the window
    // about the same on any size of page.
    QJsonObject Change{{QStringLiteral("text"), FPlan.Text}, {QStringLiteral("ascii"), FPlan.Ascii}};
    if (!FPlan.Whole) {
        Change.insert(QStringLiteral("length"), qint64(FFrontLength));
        Change.insert(QStringLiteral("head"), qint64(FPlan.Head));
        Change.insert(QStringLiteral("tail"), qint64(FFrontLength - FPlan.Tail));
    }
    FViews[FFront]->RunScript(Call(QLatin1String("orvanePatch"), Change), [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Patching) return;
        const QString Answer = Value.toString();
        if (Answer == QLatin1String("text") && !FPlan.Whole) {
            FFrontHasText = false;
            if (Plan()) {
                Patch();
                return;
            }
        }
        if (Answer != QLatin1String("ok")) {
            // A script in either: loaded, and the next version too unless
            // this one's load shows none.
            if (Answer == QLatin1String("scripts")) FFrontPatchable = false;
            FPlan = {};
            if (FPatchOnly) {
                // Turned down before the page changed anything: it still
                // holds the text it had, unless it is not the live page's.
                if (Answer == QLatin1String("elsewhere")) FFrontHasText = false;
                Refuse();
                return;
            }
            FFrontHasText = false;
            Ask();
            return;
        }
        FFrontRefused = false;
        FFrontBytes = FLoading.Bytes;
        FFrontLength = FPlan.Length;
        FFrontAscii = FPlan.Ascii;
        FFrontHasText = true;
        FFrontSource = FLoading.Source;
        ++FShownVersion;
        FPlan = {};
        FViews[FFront]->DocumentChanged(FLoading.Bytes);
        Finish();
    });
}

void TLivePage::Ask()
{
    TWebEngineView* Front = FViews[FFront].get();
    // Where the reader is, asked in a world of ours: the page's own scripts
    // could give any answer.
    FStage = TStage::Asking;
    const unsigned Step = ++FStep;
    FTimer.start(AnswerMs);
    Front->RunScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Asking) return;
        const QVariantList Place = Value.toList();
        if (Place.size() == 2) FPlace = QPointF(Place[0].toDouble(), Place[1].toDouble());
        Load(FPlace);
    });
}

void TLivePage::Load(QPointF Place)
{
    FMustLoad = false;
    FPlace = Place;
    FStage = TStage::Loading;
    ++FStep;
    const int Index = Back();
    TWebEngineView* View = nullptr;
    try {
        View = Make(Index);
    } catch (...) {
        // Told once: the page tries again only once it has been turned off
        // and on, not at every pause in the typing.
        FStage = TStage::Idle;
        FTimer.stop();
        FWaiting = {};
        FCannotStart = true;
        throw;
    }
    // Shown first, behind the front: a page the engine put away reloads
    // what it had when it is shown again, and the new version must come
    // after that, not be replaced by it.
    QWidget* W = View->Widget();
    if (FFront >= 0) W->stackUnder(FViews[FFront]->Widget());
    W->setVisible(true);
    // The document there now is marked, in our world: the end of its own
    // load, or of one before it, is not taken for the new version's.
    View->RunScript(QStringLiteral("window.orvaneStale = true"), {});
    if (FLoading.File)
        View->Load(TWebBrowser::FileUrl(FLoading.Path));
    else
        View->LoadDocument(TWebBrowser::FileUrl(FLoading.Path), FLoading.Bytes, FLoading.Utf8);
    FExpected = View->DocumentUrl();
    FTimer.start(LoadMs);
}

void TLivePage::Loaded(int Index, bool)
{
    if (FStage != TStage::Loading || Index != Back()) return;
    Settle();
}

void TLivePage::Settle()
{
    FStage = TStage::Settling;
    const unsigned Step = ++FStep;
    FTimer.start(SettleMs);
    // Scrolled where the reader was, then two frames drawn: the first
    // frame after the scroll is on the screen.
    const QString Script = QStringLiteral("(() => { window.scrollTo(%1, %2); window.orvaneDrawn = false;"
                                          " requestAnimationFrame(() => requestAnimationFrame(() => {"
                                          " window.orvaneDrawn = true; }));"
                                          " if (window.orvaneStale === true) return '';"
                                          " window.orvaneLive = true; return location.href; })()")
                               .arg(FPlace.x())
                               .arg(FPlace.y());
    FViews[Back()]->RunScript(Script, [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Settling) return;
        if (!FAnyAddress && !SameDocument(QUrl(Value.toString()), FExpected)) {
            // The end of an earlier load in that view (the blank page it
            // was left with): the new version is still on its way.
            FStage = TStage::Loading;
            ++FStep;
            FTimer.start(LoadMs);
            return;
        }
        FPolls = 0;
        Poll(Step);
    });
}

void TLivePage::Poll(unsigned Step)
{
    FTimer.start(SettleMs);
    FViews[Back()]->RunScript(QStringLiteral("window.orvaneDrawn === true"), [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Settling) return;
        // A window that is not drawn draws no frame: shown as it is after
        // a while.
        if (Value.toBool() || ++FPolls > MaxPolls) {
            Swap();
            return;
        }
        FTimer.stop();
        QTimer::singleShot(PollMs, this, [this, Step] {
            if (Step == FStep && FStage == TStage::Settling) Poll(Step);
        });
    });
}

void TLivePage::Swap()
{
    ++FStep;
    const int Old = FFront;
    FFront = Back();
    QWidget* New = FViews[FFront]->Widget();
    QWidget* Focus = QApplication::focusWidget();
    const bool HadFocus = Old >= 0 && Focus && FViews[Old]->Widget()->isAncestorOf(Focus);
    New->raise();
    setFocusProxy(New);
    // The reader who was in the page stays in it; nobody else is taken
    // there.
    if (HadFocus) New->setFocus();
    if (Old >= 0) {
        if (FFrontStuck || QAccessible::isActive())
            // A screen reader would find the covered page beside the one in
            // front, as a second, empty page: with one listening, the next
            // version starts a renderer of its own instead.
            PutAway(Old);
        else
            // Out of sight now: its scripts stop, and its renderer is kept
            // for the next version.
            FViews[Old]->Load(QUrl(QStringLiteral("about:blank")));
    }
    FFrontStuck = false;
    ++FFronts;
    FFrontRefused = false;
    FFrontPatchable =
        !FLoading.File && Patchable(std::string_view(FLoading.Bytes.constData(), size_t(FLoading.Bytes.size())));
    FFrontPath = FLoading.Path;
    FFrontHasText = false;
    FFrontBytes = {};
    FFrontSource = FLoading.Source;
    ++FShownVersion;
    if (FFrontPatchable) GiveText();
    Finish();
}

void TLivePage::GiveText()
{
    // The next version is most often a patch, which needs the text the page
    // shows. Given now, once per load, while the reader looks at the page,
    // not with the first key after it; a page that did not keep it (another
    // document there by then) asks for it whole at that key. The page
    // parses it and keeps whether its load ran a script: then it is never
    // patched. One that cannot be told so is loaded each time.
    QString Text;
    bool Ascii = false;
    if (!Utf8Text(FLoading.Bytes, Text, Ascii) || !(Ascii || FLoading.Utf8)) {
        FFrontPatchable = false;
        return;
    }
    // With a byte order mark, the page is patched with its text whole.
    const bool Kept = !StartsWithMark(FLoading.Bytes);
    const unsigned Front = FFronts;
    FViews[FFront]->RunScript(
        Call(QLatin1String("orvaneGiveText"), {{QStringLiteral("text"), Text}, {QStringLiteral("keep"), Kept}}),
        [this, Front](const QVariant& Value) {
            if (Front == FFronts && Value.typeId() == QMetaType::Bool && !Value.toBool()) FFrontPatchable = false;
        });
    if (!Kept) return;
    FFrontBytes = FLoading.Bytes;
    FFrontLength = Text.size();
    FFrontAscii = Ascii;
    FFrontHasText = true;
}

void TLivePage::PutAway(int Index)
{
    // Hidden by the program, the engine's page ends for good, its renderer
    // and a script that never returns with it.
    if (FViews[Index]) FViews[Index]->Widget()->setVisible(false);
}

void TLivePage::Finish()
{
    FTimer.stop();
    ++FStep;
    FStage = TStage::Idle;
    Q_EMIT Updated();
    if (FWaiting.Due && InSight()) {
        Guard([this] { Start(); });
        return;
    }
    FSite->Settled();
}

bool TLivePage::RunInFront(const QString& Script, std::function<void(const QVariant&)> Done)
{
    // A version on its way to the back would be shown as it loaded: the
    // change waits for it.
    if (FFront < 0 || !FViews[FFront] || FStage == TStage::Asking || FStage == TStage::Loading ||
        FStage == TStage::Settling)
        return false;
    FViews[FFront]->RunScript(Script, std::move(Done));
    return true;
}

void TLivePage::Reload()
{
    if (FFront < 0 || FCannotStart) return;
    FMustLoad = true;
    // The version on its way, or the one shown, again.
    if (!FWaiting.Due) {
        FWaiting = FLoading;
        FWaiting.Due = true;
        FWaiting.Retried = false;
    }
    if (FStage == TStage::Idle && InSight()) Start();
}

void TLivePage::Refuse()
{
    FTimer.stop();
    ++FStep;
    FStage = TStage::Idle;
    FLoading = {};
    FFrontRefused = true;
    Q_EMIT PatchRefused();
    if (FWaiting.Due && InSight()) Guard([this] { Start(); });
}

void TLivePage::resizeEvent(QResizeEvent* E)
{
    QWidget::resizeEvent(E);
    Lay();
}

void TLivePage::showEvent(QShowEvent* E)
{
    QWidget::showEvent(E);
    if (window() != FWatchedWindow) {
        if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
        FWatchedWindow = window();
        FWatchedWindow->installEventFilter(this);
    }
    if (InSight()) Q_EMIT CameIntoSight();
    if (FStage == TStage::Idle && FWaiting.Due && InSight()) Guard([this] { Start(); });
}

void TLivePage::hideEvent(QHideEvent* E)
{
    if (!E->spontaneous() && isHidden()) FCannotStart = false;
    QWidget::hideEvent(E);
}

bool TLivePage::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == FWatchedWindow && E->type() == QEvent::WindowStateChange && InSight()) {
        Q_EMIT CameIntoSight();
        if (FStage == TStage::Idle && FWaiting.Due) Guard([this] { Start(); });
    }
    return QWidget::eventFilter(Watched, E);
}

} // namespace Orvane

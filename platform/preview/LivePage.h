// The live page: a rendered page that follows the editor's text (or its
// file as saved) without a turn to another page. Each new version is loaded
// out of sight, behind the one shown, by the same rules the browser control
// has for a file; it takes the old one's place only once it has laid out,
// scrolled where the reader was, and drawn. A page that stops answering
// (a script without end) is put away, its renderer with it, and never holds
// the window: every wait here is a timer. The engine starts at the first
// version shown, not with the control.
//
// A version of a document without scripts, shown over one without them, is
// patched into the page in front instead: the page changes where the text
// did and nowhere else, which costs the window next to nothing and keeps the
// reader on the same element. Such a patch costs little enough to be sent
// at each key (PatchDocument): the one that waits for a pause in the typing
// is the load.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

class TLivePatchRules;
class TLiveSite;
class TWebEngineView;

class TLivePage : public QWidget {
    Q_OBJECT

public:
    explicit TLivePage(QWidget* Parent = nullptr);
    ~TLivePage() override;

    // Shows Bytes as the document of the file at Path, with that file's
    // address, folder and rules; no file is read or written for it. Utf8:
    // they are UTF-8, and a load reads them so, whatever they declare (as
    // a server's reply that names the charset).
    void ShowDocument(const std::string& Path, const QByteArray& Bytes, bool Utf8);
    // Shows the file at Path as saved.
    void ShowFile(const std::string& Path);
    // Whether a later version of the document in front is worth offering
    // as a patch: the page in front may take one (its load ran no script,
    // and it has not turned one down since).
    bool Patches() const;
    // Patches Bytes, the document at Path, into the page in front, as
    // ShowDocument would when it can: true when the patch is on its way
    // (Updated follows, or PatchRefused); false, nothing sent, when the
    // version is one to load (by ShowDocument, after a pause) or another
    // is on its way. A version the page turns down is not loaded either.
    bool PatchDocument(const std::string& Path, const QByteArray& Bytes, bool Utf8);
    // A version asked for while another is on its way waits for it; only
    // the latest one waits.
    bool Updating() const { return FStage != TStage::Idle; }

    void SetZoomFactor(double Factor);
    // Shown, in a window that is not minimised: what a reader can see.
    bool InSight() const;
    // The engine's view in front (a QWebEngineView), once one is there.
    QWidget* View() const;

    // What tells which documents may be patched into the page rather than
    // loaded; without it, every version is loaded. Rules outlives the page.
    void SetPatchRules(const TLivePatchRules* Rules) { FRules = Rules; }

    // The files the page uses beside its document, which it follows.
    TLiveSite* Site() const { return FSite; }
    // The version shown, loaded afresh behind and swapped in, its place
    // kept (a file it uses changed).
    void Reload();
    // The page laid out at Width CSS pixels (its media queries see that
    // width), centred, and scaled down where it does not fit; 0: at the
    // control's own width.
    void SetLayoutWidth(int Width);
    int LayoutWidth() const { return FLayoutWidth; }

    // The text the next version shows, as the editor holds it (UTF-8),
    // whatever encoding its bytes are in: what the offsets into the page
    // shown count in. Given before ShowDocument or ShowFile.
    void SetNextSource(const QByteArray& Source) { FNextSource = Source; }
    // The text of the version in front, and a number that changes with
    // each version put in front, patched or loaded; whether the page in
    // front holds that text in our world itself (LivePatch.js's
    // orvaneText).
    const QByteArray& FrontSource() const { return FFrontSource; }
    unsigned ShownVersion() const { return FShownVersion; }
    bool FrontHoldsText() const
    {
        return FFrontHasText && FFrontBytes.size() == FFrontSource.size() &&
               FFrontBytes.constData() == FFrontSource.constData();
    }
    // Runs Script in our world of the page in front, if there is one and
    // no version is on its way to the front; Done hears the value, or
    // nothing. False when it did not run.
    bool RunInFront(const QString& Script, std::function<void(const QVariant& Value)> Done);
    // What a Ctrl+click or a Ctrl+Return on the page in front does: true
    // when it was taken, and the page saw none of it.
    void SetPicker(std::function<bool(bool ByKey, QPointF At)> Picker) { FPicker = std::move(Picker); }

    // How long a page may take to answer before it counts as stuck.
    static constexpr int AnswerMs = 400;
    // How long a version may take to load before it is looked at, and,
    // loaded, to answer before it counts as stuck.
    static constexpr int LoadMs = 5000, SettleMs = 2000;
    // How often, and how many times, a new version is asked whether it
    // has drawn.
    static constexpr int PollMs = 15, MaxPolls = 30;

Q_SIGNALS:
    // A new version took the old one's place (or could not be shown).
    void Updated();
    // The page turned down the version PatchDocument sent: it shows the
    // one before, and the version is to be loaded.
    void PatchRefused();
    // The page came into sight again: shown, or its window restored.
    void CameIntoSight();
    void ConsoleMessage(int Level, const QString& Message, int Line, const QUrl& Source);
    void DialogsNotShown();
    // Ctrl and the wheel over the page, in notches.
    void ZoomWheel(int Steps);
    // The page in front scrolled, or its content or its view changed size
    // or place.
    void PageMoved();

protected:
    void resizeEvent(QResizeEvent* E) override;
    void showEvent(QShowEvent* E) override;
    void hideEvent(QHideEvent* E) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    enum class TStage { Idle, Patching, Asking, Loading, Settling };
    struct TVersion {
        bool Due = false;
        bool File = false;
        bool Retried = false;
        bool Utf8 = false;
        std::string Path;
        QByteArray Bytes;
        QByteArray Source;
    };

    void Start();
    bool Plan();
    void Patch();
    void Ask();
    void Load(QPointF Place);
    void Loaded(int Index, bool Ok);
    void Settle();
    void Poll(unsigned Step);
    void Swap();
    void GiveText();
    void PutAway(int Index);
    void Finish();
    void Refuse();
    TWebEngineView* Make(int Index);
    int Back() const { return FFront < 0 ? 0 : 1 - FFront; }
    bool Patchable(std::string_view Bytes) const;
    // The views' place and zoom for the width chosen.
    void Lay();
    QRect ViewRect() const;
    double ViewZoom() const;

    const TLivePatchRules* FRules = nullptr;
    std::unique_ptr<TWebEngineView> FViews[2];
    int FFront = -1;
    // The document in front, when it can be patched into a later version.
    bool FFrontPatchable = false;
    // The page in front turned down a patch offered at a key: it is loaded
    // after the pause, not offered one at every key meanwhile.
    bool FFrontRefused = false;
    // The patch on its way came from PatchDocument: turned down, it is not
    // loaded.
    bool FPatchOnly = false;
    // Bumped at each document put in front: a late answer about an earlier
    // one is dropped.
    unsigned FFronts = 0;
    std::string FFrontPath;
    // The text the page in front holds in our world, once given or patched:
    // its bytes, its length in UTF-16 and whether it is ASCII.
    bool FFrontHasText = false;
    QByteArray FFrontBytes;
    qsizetype FFrontLength = 0;
    bool FFrontAscii = false;
    // The patch on its way: the whole text, or the part that changed
    // between Head and Tail units of the old one.
    struct TPlan {
        bool Whole = false;
        bool Ascii = false;
        QString Text;
        qsizetype Head = 0, Tail = 0, Length = 0;
    } FPlan;
    TStage FStage = TStage::Idle;
    TVersion FWaiting;
    TVersion FLoading;
    // Bumped at each step: an answer of a step given up on is dropped.
    unsigned FStep = 0;
    QPointF FPlace;
    QUrl FExpected; // the address of the version on its way
    bool FAnyAddress = false;
    bool FFrontStuck = false;
    bool FGoing = false;
    bool FCannotStart = false; // the engine could not start: said once
    int FPolls = 0;
    QTimer FTimer;
    double FZoomFactor = 1.0;
    int FLayoutWidth = 0;
    double FLaidZoom = 1.0; // the views' zoom, as last laid out
    QByteArray FNextSource, FFrontSource;
    unsigned FShownVersion = 0;
    std::function<bool(bool, QPointF)> FPicker;
    QWidget* FWatchedWindow = nullptr;
    TLiveSite* FSite = nullptr;
    std::string FSitePath;  // the document whose files the site follows
    bool FMustLoad = false; // the next version is loaded, not patched
};

} // namespace Orvane

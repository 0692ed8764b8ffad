#include "platform/preview/LivePage.h"

#include "files/Utf8.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"
#include "platform/preview/WebEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace Orvane {

namespace {

const char* const LiveName = "Live preview";

bool SameDocument(const QUrl& A, const QUrl& B)
{
    return A.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == B.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

// A function, in our world, that tells whether a parsed document runs no
// script of any kind: no script element, no handler, no javascript: address
// in any attribute (as the parser left it, its references decoded, and as an
// address is read: tabs and line breaks taken out, whatever spaces and
// controls are around it), no srcdoc, and no frame of the page's own origin
// (one with no address, about: or blob:: a local one is given an origin of
// its own). Only the parse can tell: "&#106;avascript:" and
// srcdoc="&lt;script&gt;" are scripts that no look at the bytes finds.
// Template contents are left out: they are inert. The elements and
// attributes are looked at by one XPath query, in the engine's own code: a
// walk of them in a script took longer than the parse.
const char* const ScriptFreeFunction = R"js((() => {
  const bind = f => Function.prototype.call.bind(f);
  const get = (p, n) => bind(Object.getOwnPropertyDescriptor(p, n).get);
  const E = Element.prototype, L = NodeList.prototype;
  const evaluate = bind(Document.prototype.evaluate), numberValue = get(XPathResult.prototype, 'numberValue');
  const selectAll = bind(Document.prototype.querySelectorAll), listLength = get(L, 'length'), listItem = bind(L.item);
  const localName = get(E, 'localName'), namespace = get(E, 'namespaceURI'), getAttr = bind(E.getAttribute);
  const upper = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', lower = 'abcdefghijklmnopqrstuvwxyz';
  const scripts = "count(//*[local-name() = 'script'] | //@*[starts-with(translate(name(), 'ON', 'on'), 'on')" +
      " or translate(name(), '" + upper + "', '" + lower + "') = 'srcdoc'" +
      " or contains(translate(., '" + upper + "\t\n\r', '" + lower + "'), 'javascript:')])";
  const frames = new Map([['iframe', 'src'], ['frame', 'src'], ['object', 'data'], ['embed', 'src']]);
  const base = location.href;
  const ownOrigin = (element, name) => {
    const address = getAttr(element, frames.get(name));
    if (address === null || address.trim() === '') return name === 'iframe' || name === 'frame';
    try {
      const protocol = new URL(address, base).protocol;
      return protocol === 'about:' || protocol === 'blob:' || protocol === 'javascript:';
    } catch (e) {
      return true;
    }
  };
  return d => {
    if (numberValue(evaluate(d, scripts, d, null, XPathResult.NUMBER_TYPE, null)) !== 0) return false;
    const all = selectAll(d, 'iframe, frame, object, embed');
    for (let i = 0, n = listLength(all); i < n; ++i) {
      const element = listItem(all, i), name = localName(element);
      if (namespace(element) === 'http://www.w3.org/1999/xhtml' && frames.has(name) && ownOrigin(element, name))
        return false;
    }
    return true;
  };
})())js";

// Makes the page in front, in our world, the parse of a later version of its
// text: nodes the two share are kept (and with them the reader's place, a
// form's state, images loaded), those that differ are changed or replaced.
// Only a page whose load ran no script (as its parse told when it was given
// its text) becomes a version that runs none: the patch would undo what a
// script did, or keep what no load shows. Answers "ok", or why a load is
// needed instead.
const char* const PatchScript = R"js((() => {
  // Everything read through the prototypes: the document's and a form's
  // own names (<img name="importNode">, <input name="childNodes">) hide
  // the built-in ones from every script, ours too.
  const bind = f => Function.prototype.call.bind(f);
  const get = (p, n) => bind(Object.getOwnPropertyDescriptor(p, n).get);
  const N = Node.prototype, E = Element.prototype, D = Document.prototype;
  const nodeType = get(N, 'nodeType'), nodeName = get(N, 'nodeName'), childNodes = get(N, 'childNodes');
  const getValue = get(N, 'nodeValue'), setValue = bind(Object.getOwnPropertyDescriptor(N, 'nodeValue').set);
  const namespace = get(E, 'namespaceURI'), attributesOf = get(E, 'attributes');
  const isEqual = bind(N.isEqualNode), replace = bind(N.replaceChild), remove = bind(N.removeChild);
  const insert = bind(N.insertBefore);
  const hasAttr = bind(E.hasAttributeNS), getAttr = bind(E.getAttributeNS), setAttr = bind(E.setAttributeNS);
  const removeAttr = bind(E.removeAttributeNS);
  const content = get(HTMLTemplateElement.prototype, 'content');
  const selectAll = { [Node.ELEMENT_NODE]: bind(E.querySelectorAll), [Node.DOCUMENT_NODE]: bind(D.querySelectorAll),
                      [Node.DOCUMENT_FRAGMENT_NODE]: bind(DocumentFragment.prototype.querySelectorAll) };
  if (window.orvaneLive !== true) return 'elsewhere';
  if (get(D, 'readyState')(document) === 'loading') return 'loading';
  // The new text whole, or the old one with the part that changed
  // replaced (null when the page does not hold the old one).
  const text = %1;
  if (text === null) return 'text';
  // Read as UTF-8 by a load, and by the page shown.
  if (!(%2)) return 'encoding';
  const next = new DOMParser().parseFromString(text, 'text/html');
  if (window.orvaneScriptFree !== true || !(%3)(next)) return 'scripts';
  const doctype = get(D, 'doctype'), compatMode = get(D, 'compatMode');
  const kind = d => { const t = doctype(d); return t ? [t.name, t.publicId, t.systemId].join('\n') : ''; };
  if (kind(next) !== kind(document) || compatMode(next) !== compatMode(document)) return 'doctype';
  const fresh = b => bind(D.importNode)(document, b, true);
  const isElement = a => nodeType(a) === Node.ELEMENT_NODE;
  // A template's content is no child of it: nodes are equal only with
  // their templates' contents, and a template is always replaced whole.
  const templates = a => {
    const all = selectAll[nodeType(a)] ? [a, ...selectAll[nodeType(a)](a, 'template')] : [a];
    return all.filter(t => t instanceof HTMLTemplateElement);
  };
  const equal = (a, b) => {
    if (!isEqual(a, b)) return false;
    const x = templates(a), y = templates(b);
    return x.length === y.length && x.every((t, i) => equal(content(t), content(y[i])));
  };
  const same = (a, b) => nodeType(a) === nodeType(b) && nodeName(a) === nodeName(b) &&
      (!isElement(a) || namespace(a) === namespace(b)) && !(a instanceof HTMLTemplateElement);
  const attributes = (a, b) => {
    for (const x of Array.from(attributesOf(a)))
      if (!hasAttr(b, x.namespaceURI, x.localName)) removeAttr(a, x.namespaceURI, x.localName);
    for (const y of Array.from(attributesOf(b)))
      if (getAttr(a, y.namespaceURI, y.localName) !== y.value) setAttr(a, y.namespaceURI, y.name, y.value);
  };
  const morph = (parent, a, b) => {
    if (!isElement(a)) {
      if (getValue(a) !== getValue(b)) setValue(a, getValue(b));
      return;
    }
    // The parser takes attribute names that no script may set.
    try { attributes(a, b); } catch (e) { replace(parent, fresh(b), a); return; }
    children(a, b);
  };
  const children = (a, b) => {
    const x = Array.from(childNodes(a)), y = Array.from(childNodes(b));
    let i = 0, j = 0;
    while (i < x.length && i < y.length && equal(x[i], y[i])) ++i;
    while (j < x.length - i && j < y.length - i && equal(x[x.length - 1 - j], y[y.length - 1 - j])) ++j;
    const xEnd = x.length - j, yEnd = y.length - j, after = xEnd < x.length ? x[xEnd] : null;
    let k = i;
    for (; k < xEnd && k < yEnd; ++k)
      if (same(x[k], y[k])) morph(a, x[k], y[k]); else replace(a, fresh(y[k]), x[k]);
    for (let m = k; m < xEnd; ++m) remove(a, x[m]);
    for (let m = k; m < yEnd; ++m) insert(a, fresh(y[m]), after);
  };
  children(document, next);
  window.orvaneText = text;
  return 'ok';
})())js";

// Text as a string of a script.
QString ScriptString(QStringView Text)
{
    QString Out;
    Out.reserve(Text.size() + Text.size() / 8 + 2);
    Out += QLatin1Char('"');
    for (const QChar C : Text) {
        const char16_t U = C.unicode();
        if (U == '"' || U == '\\') {
            Out += QLatin1Char('\\');
            Out += C;
        } else if (U == '\n') {
            Out += QLatin1String("\\n");
        } else if (U == '\r') {
            Out += QLatin1String("\\r");
        } else if (U == '\t') {
            Out += QLatin1String("\\t");
        } else if (U < 0x20 || U == 0x2028 || U == 0x2029) {
            Out += QStringLiteral("\\u%1").arg(int(U), 4, 16, QLatin1Char('0'));
        } else {
            Out += C;
        }
    }
    Out += QLatin1Char('"');
    return Out;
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

bool TLivePage::Patchable(std::string_view Bytes)
{
    if (Bytes.find('\0') != std::string_view::npos) return false;
    std::string Lower(Bytes);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? char(C + 32) : C; });
    // Words that merely hold "script" (a description, a transcript) are
    // words.
    for (const std::string_view Word :
         {"<script", "<noscript", "javascript:", "http-equiv", "<base", "<frameset", "shadowroot"})
        if (Lower.find(Word) != std::string::npos) return false;
    // An event handler's attribute: on<letters>= after a space, a slash or
    // a quote. Words in the text that look like one only cost a load.
    for (size_t At = Lower.find("on"); At != std::string::npos; At = Lower.find("on", At + 2)) {
        if (At == 0 || std::string_view(" \t\n\r\f/\"'").find(Lower[At - 1]) == std::string_view::npos) continue;
        size_t End = At + 2;
        while (End < Lower.size() && Lower[End] >= 'a' && Lower[End] <= 'z') ++End;
        if (End == At + 2) continue;
        while (End < Lower.size() && std::string_view(" \t\n\r\f").find(Lower[End]) != std::string_view::npos) ++End;
        if (End < Lower.size() && Lower[End] == '=') return false;
    }
    return true;
}

TLivePage::TLivePage(QWidget* Parent) : QWidget(Parent)
{
    setAccessibleName(QLatin1String(LiveName));
    setStatusTip(QLatin1String(LiveName));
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
    return FFront >= 0 ? FViews[FFront]->Widget() : nullptr;
}

bool TLivePage::InSight() const
{
    return isVisible() && !window()->isMinimized();
}

void TLivePage::SetZoomFactor(double Factor)
{
    FZoomFactor = Factor;
    for (const auto& V : FViews)
        if (V) V->SetZoomFactor(Factor);
}

void TLivePage::ShowDocument(const std::string& Path, const QByteArray& Bytes, bool Utf8)
{
    if (FCannotStart) return;
    FWaiting = {true, false, false, Utf8, Path, Bytes};
    if (FStage == TStage::Idle && InSight()) Start();
}

void TLivePage::ShowFile(const std::string& Path)
{
    if (FCannotStart) return;
    FWaiting = {true, true, false, false, Path, {}};
    if (FStage == TStage::Idle && InSight()) Start();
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
    FViews[Index] = MakeWebEngineView(Host);
    QWidget* W = FViews[Index]->Widget();
    W->setAccessibleName(QLatin1String(LiveName));
    W->setGeometry(rect());
    W->setVisible(false);
    if (FZoomFactor != 1.0) FViews[Index]->SetZoomFactor(FZoomFactor);
    return FViews[Index].get();
}

void TLivePage::Start()
{
    FLoading = std::move(FWaiting);
    FWaiting = {};
    FAnyAddress = false;
    FFrontStuck = false;
    TWebEngineView* Front = FFront >= 0 ? FViews[FFront].get() : nullptr;
    if (!Front || !Front->Widget()->isVisibleTo(this)) {
        Load(FPlace);
        return;
    }
    if (FFrontPatchable && !FLoading.File && FLoading.Path == FFrontPath && Plan()) {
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
    const QString Text = FPlan.Whole ? ScriptString(FPlan.Text)
                                     : QStringLiteral("(() => { const old = window.orvaneText;"
                                                      " if (typeof old !== 'string' || old.length !== %1) return null;"
                                                      " return old.slice(0, %2) + %3 + old.slice(%4); })()")
                                           .arg(QString::number(FFrontLength), QString::number(FPlan.Head),
                                                ScriptString(FPlan.Text), QString::number(FFrontLength - FPlan.Tail));
    const QString Script =
        QString::fromLatin1(PatchScript)
            .arg(Text,
                 FPlan.Ascii ? QStringLiteral("true") : QStringLiteral("get(D, 'characterSet')(document) === 'UTF-8'"),
                 QLatin1String(ScriptFreeFunction));
    FViews[FFront]->RunScript(Script, [this, Step](const QVariant& Value) {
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
            FFrontHasText = false;
            FPlan = {};
            Ask();
            return;
        }
        FFrontBytes = FLoading.Bytes;
        FFrontLength = FPlan.Length;
        FFrontAscii = FPlan.Ascii;
        FFrontHasText = true;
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
    FFrontPatchable =
        !FLoading.File && Patchable(std::string_view(FLoading.Bytes.constData(), size_t(FLoading.Bytes.size())));
    FFrontPath = FLoading.Path;
    FFrontHasText = false;
    FFrontBytes = {};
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
    FViews[FFront]->RunScript(QStringLiteral("(() => { if (window.orvaneLive !== true) return null; const text = %1;"
                                             " window.orvaneScriptFree ="
                                             " (%2)(new DOMParser().parseFromString(text, 'text/html'));"
                                             " if (%3) window.orvaneText = text; return window.orvaneScriptFree; })()")
                                  .arg(ScriptString(Text), QLatin1String(ScriptFreeFunction),
                                       Kept ? QStringLiteral("true") : QStringLiteral("false")),
                              [this, Front](const QVariant& Value) {
                                  if (Front == FFronts && Value.typeId() == QMetaType::Bool && !Value.toBool())
                                      FFrontPatchable = false;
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
    if (FWaiting.Due && InSight()) Guard([this] { Start(); });
}

void TLivePage::resizeEvent(QResizeEvent* E)
{
    for (const auto& V : FViews)
        if (V) V->Widget()->setGeometry(QRect(QPoint(0, 0), E->size()));
    QWidget::resizeEvent(E);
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

// What the browser control needs of the web engine, and no more. The engine
// lives in a module of its own (platform/preview/webview), loaded at the first
// navigation: merely linking Qt WebEngine into the program makes the
// application object set up shared OpenGL contexts, which costs more than
// the rest of the start-up together (about 150 ms and 85 MB measured here)
// before any window shows.
//
// Only plain inline declarations here: the module must need nothing of the
// program it is loaded into.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <functional>

class QUrl;
class QWidget;

namespace Orvane {

// What a document loaded a local file as.
enum class TLocalUse { Stylesheet, Image, Script, Font, Frame, Other };

// One view of a page, made as a child of the host's widget.
class TWebEngineView {
public:
    virtual ~TWebEngineView() = default;
    // The view's own widget; deleting the view deletes it.
    virtual QWidget* Widget() const = 0;
    // Starts loading Url and returns at once.
    virtual void Load(const QUrl& Url) = 0;
    virtual void Stop() = 0;

    // For the window's Edit and View commands on the page.
    // Looks for Text in the page from its current match on; Done hears
    // whether the page holds it.
    virtual void FindText(const QString& Text, bool MatchCase, bool Backward, std::function<void(bool Found)> Done) = 0;
    virtual void SetZoomFactor(double Factor) = 0;
    virtual bool HasSelection() const = 0;
    virtual void Copy() = 0;
    virtual void SelectAll() = 0;
    // The print dialog for the page as rendered (a PDF file among its
    // printers), then the print; Done hears whether it was printed.
    virtual void Print(QWidget* DialogParent, std::function<void(bool Printed)> Done) = 0;

    // The page's history, as a browser's Back and Forward.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The reader's place in the document is kept from one showing to the
    // next (the page itself is dropped while hidden); after this, the next
    // load of the document starts at its top.
    virtual void ForgetPlace() = 0;
    // For a page that shows the editor's text rather than the file.
    // Shows Bytes as the document the local file Url names, at that file's
    // own address and by the rules a load of the file has: its folder is
    // its base, what it names loads as the file's would. Nothing is read
    // from or written to the file itself. A reload of that address gets
    // these bytes until the next Load, which shows the file as saved.
    // Utf8: the bytes are read as UTF-8, whatever they declare (the reply
    // names the charset, which comes before the document's own
    // declaration); otherwise as a load of the file reads them.
    virtual void LoadDocument(const QUrl& Url, const QByteArray& Bytes, bool Utf8) = 0;
    // The address the last load shows its document under (a local file
    // under the engine's own scheme for local files).
    virtual QUrl DocumentUrl() const = 0;
    // The document given last was changed in place, by a script of the
    // program's own, into Bytes: the engine reloading it (a page it put
    // away and shows again) is given these.
    virtual void DocumentChanged(const QByteArray& Bytes) = 0;
    // Runs Script in a world of the program's own, which shares the
    // page's document but none of its scripts' variables; Done hears the
    // value, or nothing when the page never answers.
    virtual void RunScript(const QString& Script, std::function<void(const QVariant& Value)> Done) = 0;
    // Runs Source in that world of every document the view shows from now
    // on (its frames' aside), as the document is made, before any script of
    // its own: functions the program's scripts call, put there once rather
    // than sent with every call. Name tells one from another.
    virtual void AddScript(const QString& Name, const QString& Source) = 0;
    // From now on, a document of the view that loads the local file Path
    // (its path's own bytes) as a stylesheet, a script, an image or a frame
    // is given Bytes, read as UTF-8, by the same rules and under the same
    // origin as the file, which is not read; Given false: the file's own
    // again. The document the view shows itself is not given them.
    virtual void SetFileBytes(const QByteArray& Path, const QByteArray& Bytes, bool Given) = 0;
};

struct TWebEngineViewHost {
    QWidget* Parent = nullptr;
    // Shown for the view and for every widget the engine puts inside it.
    QString StatusTip;
    // The title of the boxes a page's script shows.
    QString DialogTitle;
    // A load ended; false for a page that could not be shown.
    std::function<void(bool Ok)> LoadFinished;
    // The page's selection changed.
    std::function<void()> SelectionChanged;
    // A box the page's script asked for was answered without being shown;
    // told once per load.
    std::function<void()> DialogsNotShown;
    // Ctrl and the wheel over the page, in notches (up is positive); the
    // page's zoom is the host's to change.
    std::function<void(int Steps)> ZoomWheel;
    // A message of the page's scripts to the console, or of the engine
    // about them (an uncaught exception): Level 0 information, 1 warning,
    // 2 error; Source the script's URL (the page's own for an inline one).
    std::function<void(int Level, const QString& Message, int Line, const QUrl& Source)> ConsoleMessage;
    // The link under the pointer, empty when it leaves it; a local file
    // as its file: URL.
    std::function<void(const QUrl& Url)> LinkHovered;
    // A document of the view loaded the local file Path (its path's own
    // bytes), as the request rules let it: the document's own document
    // aside, everything it and its frames load. Told for each request.
    std::function<void(const QByteArray& Path, TLocalUse Use)> LocalFileLoaded;
    // The page scrolled, or its content changed size.
    std::function<void()> PageMoved;
    // Ctrl and a click of the left button on the page, At in the view's
    // pixels (ByKey false), or Ctrl+Return in it (ByKey true): true when
    // the host takes it, and then the page sees none of it, press, moves or
    // release.
    std::function<bool(bool ByKey, QPointF At)> Pick;
};

// Makes a view, or null when the engine cannot. Never throws: it is called
// across the module's boundary.
using TWebEngineViewFactory = TWebEngineView* (*)(const TWebEngineViewHost& Host);

// The name the module exports its factory under.
inline constexpr char WebEngineFactorySymbol[] = "OrvaneCreateWebEngineView";
// The module's file, relative to the program's own folder.
inline constexpr char WebEngineModulePath[] = ORVANE_WEBVIEW_MODULE_PATH;

// For programs that link the engine's code in (tests, benchmarks): the
// browser control then uses this factory and loads no module. Called at
// static initialisation.
void SetLinkedWebEngine(TWebEngineViewFactory Factory);

} // namespace Orvane

extern "C" Orvane::TWebEngineView* OrvaneCreateWebEngineView(const Orvane::TWebEngineViewHost& Host);

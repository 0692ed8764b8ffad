// The browser control: shows a local file named by a path, and stops
// loading. The web engine behind it is started on the first navigation,
// not with the control: starting it costs about as much as the rest of
// the program's start-up together. The engine's code is a module of its own
// (platform/preview/WebEngine.h), so the program does not even link it until then.
#pragma once

#include <QUrl>
#include <functional>
#include <QWidget>
#include <memory>
#include <string>

namespace Orvane {

class TWebEngineView;
struct TWebEngineViewHost;

// Sets what the web engine reads from the environment when it starts: to
// be called before the application object, which starts threads that could
// read the environment while it changes. Chromium's sandbox stays on for
// every user but root, who cannot run it. No page gets the File System
// Access interfaces (pickers for files and folders to write).
void PrepareWebEngineEnvironment();

// A view of the engine for another control than this one (the live page),
// the engine started first if it is not yet; when it cannot start,
// EOleError.
std::unique_ptr<TWebEngineView> MakeWebEngineView(const TWebEngineViewHost& Host);

class TWebBrowser : public QWidget {
    Q_OBJECT

public:
    explicit TWebBrowser(QWidget* Parent = nullptr);
    ~TWebBrowser() override;

    // Starts loading the file that Path names and returns at once. A relative
    // path is taken against the current directory now. Nothing checks that
    // the file exists: the engine shows its own page for a missing one. The
    // first call starts the engine; when it cannot start, EOleError.
    void Navigate(const std::string& Path);
    // Stops any loading in progress.
    void Stop();

    // Starts the engine now, if it is not running yet. Navigate does this
    // itself; this is for callers that measure the cost.
    void StartEngine();
    // The engine's view (a QWebEngineView) once started, else null.
    QWidget* View() const;

    // Looks for Text in the page shown; Done hears whether it is there.
    // Without a page, nothing is there.
    void FindText(const QString& Text, bool MatchCase, bool Backward, const std::function<void(bool Found)>& Done);
    // The page's zoom, kept for the engine until it starts.
    void SetZoomFactor(double Factor);
    bool HasSelection() const;
    void Copy();
    void SelectAll();
    // Loads the file that Path names afresh, as a turn to the page does,
    // then offers it to print once it is rendered; Done hears whether it
    // was printed.
    void PrintFile(const std::string& Path, QWidget* DialogParent, const std::function<void(bool Printed)>& Done);

    // Back and forward in the page's history.
    void GoBack();
    void GoForward();
    // The next Navigate shows the file from its top: the document is
    // another one, whatever its name.
    void ForgetPlace();

    // A link's address as the user reads it: a local file as its path;
    // never markup, no control or direction-changing characters (a page
    // chooses its links), long ones cut in the middle.
    static QString LinkText(const QUrl& Url);

    // The file URL for a path: bytes that do not decode in the locale's
    // encoding stay as they are, percent-encoded.
    static QUrl FileUrl(const std::string& Path);

Q_SIGNALS:
    // After each Navigate that started a load, and each Stop.
    void Navigated(const QUrl& Url);
    void Stopped();
    // A load ended; Ok is false for a page that could not be shown.
    void LoadFinished(bool Ok);
    void SelectionChanged();
    // Ctrl and the wheel over the page, in notches.
    void ZoomWheel(int Steps);
    // The page's scripts wrote to the console, or one of them failed: Level
    // 0 information, 1 warning, 2 error; Source the script's URL, the
    // page's own for a script in the page.
    void ConsoleMessage(int Level, const QString& Message, int Line, const QUrl& Source);
    // The page shows one box of its script's (alert, confirm, prompt) per
    // Navigate; the first of the rest it asked for, answered without a box.
    void DialogsNotShown();
    // The pointer went over a link (its LinkText) or left it (empty).
    void LinkHovered(const QString& Text);

private:
    std::unique_ptr<TWebEngineView> FEngine;
    double FZoomFactor = 1.0;
    QMetaObject::Connection FPrintWait;
};

} // namespace Orvane

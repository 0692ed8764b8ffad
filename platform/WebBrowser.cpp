#include "platform/WebBrowser.h"

#include "platform/Errors.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdlib>
#include <new>
#include <unistd.h>

namespace Orvane {

namespace {

const char* const ActivationFailed = "OLE control activation failed";

std::string CurrentDirectory()
{
    char* Dir = ::getcwd(nullptr, 0);
    if (!Dir) return "/";
    std::string Result(Dir);
    std::free(Dir);
    return Result;
}

// Qt WebEngine ends the whole process when it cannot find its helper
// program; look first, the way it does, so that a broken installation is
// an error the user sees and the editor goes on.
bool HelperProgramFound()
{
    const QString Name = QStringLiteral("QtWebEngineProcess");
    const QString FromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!FromEnvironment.isEmpty()) return QFileInfo(FromEnvironment).isFile();
    return QFileInfo(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + '/' + Name).isFile() ||
           QFileInfo(QCoreApplication::applicationDirPath() + '/' + Name).isFile();
}

} // namespace

TWebBrowser::TWebBrowser(QWidget* Parent) : QWidget(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
}

TWebBrowser::~TWebBrowser()
{
    // The page must go before its profile.
    delete FView;
    FView = nullptr;
    delete FProfile;
}

QUrl TWebBrowser::FileUrl(const std::string& Path)
{
    std::string Absolute = Path;
    if (Absolute.empty() || Absolute[0] != '/') {
        std::string Dir = CurrentDirectory();
        if (Dir.empty() || Dir.back() != '/') Dir += '/';
        Absolute = Dir + Path;
    }
    // "//name" is the root's "name" to the system, but a host to a URL.
    const size_t Slashes = Absolute.find_first_not_of('/');
    if (Slashes != std::string::npos && Slashes > 1) Absolute.erase(0, Slashes - 1);

    const QByteArray Bytes(Absolute.data(), qsizetype(Absolute.size()));
    const QString Name = QFile::decodeName(Bytes);
    if (QFile::encodeName(Name) == Bytes) return QUrl::fromLocalFile(Name);
    // Decoding would replace the bytes it cannot read and name another file.
    // A URL keeps percent-encoded bytes that are not text as they are, and
    // the engine turns them back into the same bytes.
    return QUrl::fromEncoded("file://" + Bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

void TWebBrowser::StartEngine()
{
    if (FView) return;
    if (!HelperProgramFound()) throw EOleError(ActivationFailed);
    try {
        // Off the record: no cache, cookies or storage on disk, nothing kept
        // between runs, and a changed stylesheet is read afresh.
        FProfile = new QWebEngineProfile(this);
        FProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        FProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        // Downloads are refused: a request nobody accepts is cancelled.
        auto* View = new QWebEngineView(FProfile, this);
        View->setStatusTip(statusTip());
        View->installEventFilter(this);
        // New windows are refused as well: the view makes none.
        FView = View;
        layout()->addWidget(View);
        setFocusProxy(View);
        connect(View, &QWebEngineView::loadFinished, this, &TWebBrowser::ViewLoadFinished);
    } catch (const std::exception&) {
        delete FView;
        FView = nullptr;
        delete FProfile;
        FProfile = nullptr;
        throw EOleError(ActivationFailed);
    }
}

bool TWebBrowser::eventFilter(QObject* Watched, QEvent* E)
{
    // The engine's own widget inside the view gets the mouse; it shows the
    // control's hint too.
    if (Watched == FView && E->type() == QEvent::ChildAdded) {
        if (auto* Child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(E)->child()))
            Child->setStatusTip(statusTip());
    }
    return QWidget::eventFilter(Watched, E);
}

void TWebBrowser::Navigate(const std::string& Path)
{
    StartEngine();
    const QUrl Url = FileUrl(Path);
    // Showing the same file again keeps the reader's place in it; a load of
    // it that did not end yet keeps the place it was to go back to.
    if (FView->url() == Url) {
        if (!(FRestorePending && FRestoreUrl == Url)) FRestoreScroll = FView->page()->scrollPosition();
        FRestorePending = true;
        FRestoreUrl = Url;
    } else {
        FRestorePending = false;
    }
    FView->load(Url);
    Q_EMIT Navigated(Url);
}

void TWebBrowser::Stop()
{
    if (FView) FView->stop();
    Q_EMIT Stopped();
}

void TWebBrowser::ViewLoadFinished(bool Ok)
{
    if (!FRestorePending || !Ok || FView->url() != FRestoreUrl) {
        if (Ok || !FRestorePending) FRestorePending = false;
        Q_EMIT LoadFinished(Ok);
        return;
    }
    FRestorePending = false;
    const QString Script = QStringLiteral("window.scrollTo(%1, %2);")
                               .arg(FRestoreScroll.x(), 0, 'f', 0)
                               .arg(FRestoreScroll.y(), 0, 'f', 0);
    FView->page()->runJavaScript(Script, QWebEngineScript::ApplicationWorld, [this, Ok](const QVariant&) { Q_EMIT LoadFinished(Ok); });
}

} // namespace Orvane

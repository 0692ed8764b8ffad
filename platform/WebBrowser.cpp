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
        // The engine's own widget inside the view gets the mouse; it shows
        // the control's hint too, whenever the engine makes a new one.
        View->setStatusTip(statusTip());
        for (QWidget* Child : View->findChildren<QWidget*>()) Child->setStatusTip(statusTip());
        View->installEventFilter(this);
        // New windows are refused as well: the view makes none.
        FView = View;
        layout()->addWidget(View);
        setFocusProxy(View);
        connect(View, &QWebEngineView::loadFinished, this, &TWebBrowser::LoadFinished);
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
    // The engine takes a load of the page it shows as a reload: the file and
    // what it links to are read afresh, and the reader keeps the place.
    FView->load(Url);
    Q_EMIT Navigated(Url);
}

void TWebBrowser::Stop()
{
    if (FView) FView->stop();
    Q_EMIT Stopped();
}

} // namespace Orvane

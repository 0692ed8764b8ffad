// The engine's side of the rules for what a previewed page may load: the
// scheme its documents are shown under, the interceptor that carries out
// TRequestRules' decisions, the handlers that serve a local file or the
// bytes given for a document, and the settings every page starts with.
// What is decided lives in RequestRules.h, tested without an engine; this
// is what needs one. Included by the engine's view alone.
#pragma once

#include "platform/preview/WebEngine.h"
#include "platform/preview/webview/RequestRules.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QHash>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Orvane::Engine {

// Before the first profile: the engine fixes its schemes when it starts.
inline void RegisterSchemes()
{
    static bool Done = false;
    if (Done) return;
    Done = true;
    // The origin is the scheme and the host. Secure as a file: page is, so
    // that a page keeps the features of a secure context (and the web's
    // resources are still not mixed content: only https restricts that);
    // local access lets its documents name file: URLs at all.
    QWebEngineUrlScheme Shown(ShownScheme);
    Shown.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    Shown.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(Shown);
}

// Bytes given for a local file in place of its own (another window's text
// of it, not saved): kept in a private file of the view's own whose path is
// the file's own under a private folder, so that the engine's file loader
// serves them as it serves the file (another origin than the page's: the
// page reads no more of them than of the file), and what they name relative
// to themselves names a path under that folder, which is the real file's.
class TGivenFiles {
public:
    bool Set(const QByteArray& Path, const QByteArray& Bytes, bool Given)
    {
        if (!Given) {
            if (FGiven.remove(Path)) QFile::remove(QFile::decodeName(FRoot + Path));
            return true;
        }
        if (!FFolder) {
            const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
            FFolder = std::make_unique<QTemporaryDir>((Runtime.isEmpty() ? QDir::tempPath() : Runtime) +
                                                      QStringLiteral("/orvane-given-XXXXXX"));
            if (!FFolder->isValid()) {
                FFolder.reset();
                return false;
            }
            FRoot = QFile::encodeName(QDir(FFolder->path()).canonicalPath());
        }
        const QString Name = QFile::decodeName(FRoot + Path);
        if (!QDir().mkpath(QFileInfo(Name).path())) return false;
        QSaveFile File(Name);
        if (!File.open(QIODevice::WriteOnly)) return false;
        // Read as UTF-8, whatever the page's own encoding.
        static const QStringList Texts{"css", "js", "mjs", "htm", "html", "svg"};
        if (Texts.contains(QFileInfo(Name).suffix().toLower())) File.write("\xEF\xBB\xBF");
        File.write(Bytes);
        if (!File.commit()) return false;
        FGiven.insert(Path);
        return true;
    }
    // The real file that a path under the private folder names; Path
    // itself otherwise.
    QByteArray Real(const QByteArray& Path) const
    {
        return !FRoot.isEmpty() && Path.startsWith(FRoot + '/') ? Path.mid(FRoot.size()) : Path;
    }
    bool Mirrored(const QByteArray& Path) const { return Real(Path) != Path; }
    bool IsGiven(const QByteArray& Path) const { return FGiven.contains(Path); }
    // Where a request for Url (a local URL) is served from: the private
    // copy of a file given, the real file otherwise.
    QUrl Target(QUrl Url) const
    {
        const QByteArray Path = Real(LocalPath(Url));
        const QByteArray Served = FGiven.contains(Path) ? FRoot + Path : Path;
        Url.setPath(QString::fromLatin1(Served.toPercentEncoding("/")), QUrl::TolerantMode);
        return Url;
    }

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    QByteArray FRoot;
    QSet<QByteArray> FGiven;
};

class TLocalFileRules final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& Info) override
    {
        // What a given file names relative to itself, straight as a file:
        // URL (a font), is the real file's.
        const QUrl Asked = Info.requestUrl();
        if (Asked.scheme() == QLatin1String("file") && Mirror.Mirrored(LocalPath(Asked)) &&
            !Mirror.IsGiven(Mirror.Real(LocalPath(Asked)))) {
            QUrl Real = Asked;
            Real.setPath(QString::fromLatin1(Mirror.Real(LocalPath(Asked)).toPercentEncoding("/")), QUrl::TolerantMode);
            Info.redirect(Real);
            return;
        }
        const TDecision Decision = FRules.Decide({Info.requestUrl(), Info.initiator(), Info.resourceType()});
        switch (Decision.Action) {
        case TDecision::Allow:
            // Only what the rules let through is told: a page cannot have
            // a file it may not load looked at for it.
            if (Loaded && LocalScheme(Info.requestUrl()) &&
                Info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
                Loaded(Mirror.Real(LocalPath(Info.requestUrl())), UseOf(Info.resourceType()));
            return;
        case TDecision::Block:
            Info.block(true);
            return;
        case TDecision::Redirect:
            Info.redirect(Decision.To);
            return;
        }
    }

    // The file: URL that Load, a request let through by the first step,
    // goes on to.
    QUrl Passed(const QUrl& Url, QObject& Load) { return FRules.Passed(Url, Load); }

    // Told of each local file a request the rules let through loads.
    std::function<void(const QByteArray& Path, TLocalUse Use)> Loaded;
    TGivenFiles Mirror;

private:
    static TLocalUse UseOf(QWebEngineUrlRequestInfo::ResourceType Type)
    {
        using R = QWebEngineUrlRequestInfo;
        switch (Type) {
        case R::ResourceTypeStylesheet:
            return TLocalUse::Stylesheet;
        case R::ResourceTypeImage:
        case R::ResourceTypeFavicon:
            return TLocalUse::Image;
        case R::ResourceTypeScript:
            return TLocalUse::Script;
        case R::ResourceTypeFontResource:
            return TLocalUse::Font;
        case R::ResourceTypeSubFrame:
            return TLocalUse::Frame;
        default:
            return TLocalUse::Other;
        }
    }

    TRequestRules FRules;
};

// Serves a document under our scheme: a regular file only, opened without
// blocking and looked at once open, so that nothing swapped in after the
// request was let through can block either.
class TLocalFileScheme final : public QWebEngineUrlSchemeHandler {
public:
    TLocalFileScheme(TLocalFileRules* Rules, QObject* Parent) : QWebEngineUrlSchemeHandler(Parent), FRules(Rules) {}

    void requestStarted(QWebEngineUrlRequestJob* Job) override
    {
        // A page's image, stylesheet, script or medium that came without
        // CORS (the engine refuses one with CORS here, another origin).
        if (Job->requestUrl().host() == LocalHost) {
            Job->redirect(FRules->Passed(FRules->Mirror.Target(Job->requestUrl()), *Job));
            return;
        }
        const QByteArray Path = LocalPath(Job->requestUrl());
        const int Fd = ::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (Fd < 0) {
            Job->fail(errno == ENOENT || errno == ENOTDIR ? QWebEngineUrlRequestJob::UrlNotFound
                                                          : QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        struct stat St;
        if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
            ::close(Fd);
            Job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* File = new QFile(Job);
        if (!File->open(Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(Fd);
            Job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        // From the name and the bytes of the file opened, never the path
        // opened again.
        Job->reply(FMimeTypes.mimeTypeForFileNameAndData(QFile::decodeName(Path), File).name().toLatin1(), File);
    }

private:
    TLocalFileRules* const FRules;
    QMimeDatabase FMimeTypes;
};

// A document given as bytes rather than read from its file: ServeGiven
// (RequestRules.h) says which request gets it.
inline const QByteArray DocumentWordHeader = QByteArrayLiteral("X-Orvane-Document");

class TGivenDocumentScheme final : public QWebEngineUrlSchemeHandler {
public:
    TGivenDocumentScheme(QWebEngineUrlSchemeHandler* Files, QObject* Parent)
        : QWebEngineUrlSchemeHandler(Parent), FFiles(Files)
    {
    }

    // The word the load of Url must carry to be given Bytes (read as UTF-8
    // with Utf8).
    QByteArray Arm(const QUrl& Url, const QByteArray& Bytes, bool Utf8)
    {
        FArmed.Url = Url;
        FArmed.Bytes = Bytes;
        FArmed.Utf8 = Utf8;
        FArmed.Word = (QString::number(QRandomGenerator::system()->generate64(), 36) +
                       QString::number(QRandomGenerator::system()->generate64(), 36))
                          .toLatin1();
        return FArmed.Word;
    }
    void Changed(const QUrl& Url, const QByteArray& Bytes)
    {
        if (FShown.Url == Url) FShown.Bytes = Bytes;
    }
    // The host shows a file as saved now: no bytes are given for it any more.
    void Forget()
    {
        FArmed = {};
        FShown = {};
    }

    void requestStarted(QWebEngineUrlRequestJob* Job) override
    {
        const QUrl Url = Job->requestUrl().adjusted(QUrl::RemoveFragment);
        switch (ServeGiven(Url, Job->requestHeaders().value(DocumentWordHeader), FArmed.Url, FArmed.Word, FShown.Url)) {
        case TServe::Armed:
            FShown = std::move(FArmed);
            FArmed = {};
            Serve(Job, FShown);
            return;
        case TServe::Shown:
            Serve(Job, FShown);
            return;
        case TServe::Files:
            break;
        }
        FFiles->requestStarted(Job);
    }

private:
    struct TDocument {
        QUrl Url;
        QByteArray Bytes;
        QByteArray Word;
        bool Utf8 = false;
    };

    void Serve(QWebEngineUrlRequestJob* Job, const TDocument& Document)
    {
        auto* Buffer = new QBuffer(Job);
        Buffer->setData(Document.Bytes);
        Buffer->open(QIODevice::ReadOnly);
        // Typed as the file would be, by its name and these bytes; a charset
        // named in the reply comes before the page's own declaration, as a
        // server's does.
        QByteArray Type =
            FMimeTypes.mimeTypeForFileNameAndData(QFile::decodeName(LocalPath(Document.Url)), Document.Bytes)
                .name()
                .toLatin1();
        if (Document.Utf8) Type += "; charset=utf-8";
        Job->reply(Type, Buffer);
    }

    QWebEngineUrlSchemeHandler* const FFiles;
    TDocument FArmed, FShown;
    QMimeDatabase FMimeTypes;
};

// What a page may do of its own accord: the settings a browser opening a
// local file has, and nothing that reaches the user's other files, the
// machine's addresses or the window.
inline void Harden(QWebEngineSettings* S)
{
    // Stylesheets, scripts, fonts, images and fetches from the web load.
    S->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // No document is shown as a file: URL (TLocalFileRules); one that was
    // would read no local file, nor load one.
    S->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    // WebRTC shows the page no local address of the machine.
    S->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    // No reading of the clipboard, no pasting by script.
    S->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    S->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    // Nothing that takes the screen, opens or raises windows.
    S->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    S->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    S->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    S->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    S->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    // No traffic the page did not ask for.
    S->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    S->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    // Links of schemes the engine does not know reach the page's
    // acceptNavigationRequest, which hands on only what the user clicked.
    S->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
}

} // namespace Orvane::Engine

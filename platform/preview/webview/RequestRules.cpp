#include "platform/preview/webview/RequestRules.h"

#include <sys/stat.h>

namespace Orvane {

const QByteArray ShownScheme = QByteArrayLiteral("preview-file");
const QString PageHost = QStringLiteral("page");
const QString LocalHost = QStringLiteral("local");

bool OurScheme(const QUrl& Url)
{
    return Url.scheme() == QLatin1String(ShownScheme);
}

bool LocalScheme(const QUrl& Url)
{
    return Url.scheme() == QLatin1String("file") || OurScheme(Url);
}

QByteArray LocalPath(const QUrl& Url)
{
    return QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1());
}

QUrl InScheme(QUrl Url, const QByteArray& Scheme, const QString& Host)
{
    Url.setScheme(QString::fromLatin1(Scheme));
    Url.setHost(Host);
    return Url;
}

QUrl ShownUrl(const QUrl& Url)
{
    return Url.isLocalFile() ? InScheme(Url, ShownScheme, PageHost) : Url;
}

TFileKind FileKindOf(const QByteArray& Path)
{
    struct stat St;
    if (::stat(Path.constData(), &St) != 0) return TFileKind::Missing;
    return S_ISREG(St.st_mode) ? TFileKind::Regular : TFileKind::Other;
}

TDecision TRequestRules::Decide(const TRequest& Request)
{
    const QUrl& Url = Request.Url;
    if (!LocalScheme(Url)) return {};
    const auto Redirect = [](const QUrl& To) { return TDecision{TDecision::Redirect, To}; };
    const auto Block = [] { return TDecision{TDecision::Block, {}}; };
    // An opaque origin gives no initiator: that is the web's.
    const bool FromOurs = OurScheme(Request.Initiator);
    using R = QWebEngineUrlRequestInfo;
    const R::ResourceType Type = Request.Type;
    // The document the user goes to (the program's load, a bookmark-like
    // navigation by the user) has no initiator; a page from the web may
    // not send the window to a local file.
    if (Type == R::ResourceTypeMainFrame ? !Request.Initiator.isEmpty() && !FromOurs : !FromOurs) return Block();
    // A missing file is left to the engine's own answer.
    if (FKindOf(LocalPath(Url)) == TFileKind::Other) return Block();
    switch (Type) {
    case R::ResourceTypeMainFrame:
        if (!OurScheme(Url) || Url.host() != PageHost) return Redirect(InScheme(Url, ShownScheme, PageHost));
        return {};
    case R::ResourceTypeSubFrame: {
        // Every framed document an origin of its own, even one framed by a
        // framed document: none can read another.
        if (OurScheme(Url) && FFrameHosts.remove(Url.host())) return {};
        const QString Host = QStringLiteral("frame%1").arg(++FFrames);
        FFrameHosts.insert(Host);
        return Redirect(InScheme(Url, ShownScheme, Host));
    }
    case R::ResourceTypeFontResource:
        // Fonts are fetched with CORS, which the engine grants a file: URL
        // here; a script gets nothing of a font's bytes.
        if (OurScheme(Url)) return Redirect(InScheme(Url, "file"));
        return {};
    case R::ResourceTypeStylesheet:
    case R::ResourceTypeScript:
    case R::ResourceTypeImage:
    case R::ResourceTypeObject:
    case R::ResourceTypeMedia:
    case R::ResourceTypeFavicon:
        // Another origin than the page's, in two steps: first our scheme
        // under a host of its own, which refuses a request with CORS (the
        // engine would grant one for a file: URL, and a page would read what
        // it asked for with a crossorigin attribute); then the handler sends
        // the rest on to the file: URL, which the engine serves as an opaque
        // answer. The second step carries a word that works once, for that
        // file and while that request lasts, so that no page can skip the
        // first.
        if (Url.scheme() == QLatin1String("file")) {
            if (FWords.Take(Url)) return {};
            return Redirect(InScheme(Url, ShownScheme, LocalHost));
        }
        if (Url.host() != LocalHost) return Redirect(InScheme(Url, ShownScheme, LocalHost));
        return {};
    default:
        // Fetch, XHR, workers, beacons, prefetches: a script's reads. The
        // engine lets a document of a scheme with local access read file:
        // URLs with CORS, so these are refused here.
        return Block();
    }
}

QUrl TRequestRules::Passed(const QUrl& Url, QObject& Load)
{
    QUrl File = InScheme(Url, "file");
    File.setQuery(FWords.Issue(File, Load));
    return File;
}

TServe ServeGiven(const QUrl& Url, const QByteArray& Word, const QUrl& ArmedUrl, const QByteArray& ArmedWord,
                  const QUrl& ShownUrl)
{
    if (Url.host() != PageHost) return TServe::Files;
    if (!ArmedWord.isEmpty() && Word == ArmedWord && Url == ArmedUrl) return TServe::Armed;
    if (Word.isEmpty() && !ShownUrl.isEmpty() && Url == ShownUrl) return TServe::Shown;
    return TServe::Files;
}

} // namespace Orvane

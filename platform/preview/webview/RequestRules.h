// What a page may load: decided here, and only here, for every view of a
// page (the "Preview" page and any other that shows one). The decisions are
// taken from a request's facts alone (its address, the document that asked,
// what kind of thing it asks for, what the file it names is), so that they
// can be tested without an engine; the engine's interceptor and scheme
// handlers (WebEngineView.cpp) only carry them out. Part of the engine's
// module.
//
// A page's own files load as a browser opening a local file gives them: its
// stylesheets, scripts, images, fonts, media and frames, from anywhere on
// the disk. Yet the page and the local files it names are different
// origins, with no CORS between them, so that the engine's own cross-origin
// rules keep their content from the page's script, as a browser keeps a
// web page's images and scripts from another site: a local image taints a
// canvas and a video frame, a local script's errors are muted, a local
// stylesheet's rules cannot be read, and every read of a local file by
// fetch, XHR, a worker or an import is refused. So the document is never
// shown as a file: URL, whose origin would be every local file's: it is
// shown under a scheme of ours, host "page" (a framed local document under
// a host of its own, so that none can read another), and the files it names
// are handed to the engine as file: URLs, which it serves with the
// cross-origin answers (opaque responses) that keep them from the page. A
// file served by a scheme handler would always be the page's own to the
// engine, whatever origin it came from.
//
// A request for a local file counts only when it comes from a document of
// ours: one from the web, or from a document whose origin is opaque
// (a sandboxed frame, a data: or srcdoc frame, which give no initiator), is
// the web's and is refused.
//
// The engine would open a file with a blocking open on a thread of its
// pool: one of a FIFO never returns, the engine's shutdown waits for that
// thread, and the program would never end; a device could be read for
// ever. So only regular files are let through, looked at before the engine
// opens them; the documents our scheme serves are opened without blocking
// and looked at again once open. A folder is refused too, which the engine
// would list.
#pragma once

#include "platform/preview/webview/LocalWords.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>

#include <functional>

namespace Orvane {

extern const QByteArray ShownScheme;
extern const QString PageHost;
// Where a page's image, stylesheet, script or medium goes first.
extern const QString LocalHost;

bool OurScheme(const QUrl& Url);
bool LocalScheme(const QUrl& Url);
// The path's own bytes: a name that is not text in the locale's encoding
// stays the same bytes, percent-encoded in the URL.
QByteArray LocalPath(const QUrl& Url);
QUrl InScheme(QUrl Url, const QByteArray& Scheme, const QString& Host = QString());
// How a local URL is shown: the document under our scheme, host "page".
QUrl ShownUrl(const QUrl& Url);

// What a local path names, as far as a request cares.
enum class TFileKind { Missing, Regular, Other };
TFileKind FileKindOf(const QByteArray& Path);

struct TRequest {
    QUrl Url;
    // The document that asked; empty for the user's own navigation and for
    // a document of an opaque origin.
    QUrl Initiator;
    QWebEngineUrlRequestInfo::ResourceType Type = QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
};

struct TDecision {
    enum TAction { Allow, Block, Redirect };
    TAction Action = Allow;
    QUrl To; // for Redirect
};

class TRequestRules {
public:
    explicit TRequestRules(std::function<TFileKind(const QByteArray& Path)> KindOf = FileKindOf)
        : FKindOf(std::move(KindOf))
    {
    }

    TDecision Decide(const TRequest& Request);

    // The file: URL that Load, a request let through by the first step,
    // goes on to.
    QUrl Passed(const QUrl& Url, QObject& Load);

private:
    const std::function<TFileKind(const QByteArray&)> FKindOf;
    TLocalWords FWords;
    // Hosts given to frames whose request has not come back yet.
    QSet<QString> FFrameHosts;
    quint64 FFrames = 0;
};

// A document given as bytes rather than read from its file (a page that
// shows the editor's text), served under the file's own address, so that
// its base, its origin and what it may load are the file's: the rules above
// decide them as for the file. The host's load carries a word that works
// once, so that the bytes go to that load and to no request made before it;
// later loads of the same address by the page or the engine (a reload, a
// discarded page shown again) get the bytes last shown, until the host loads
// a file itself: from then on that address is the file's again. Every other
// request goes on to the file handler, as for any page.
enum class TServe { Armed, Shown, Files };
// Url without its fragment; Word, the word the request carries (empty for
// none); ArmedUrl and ArmedWord, the load the host is making (an empty word
// for none); ShownUrl, the address bytes were last given for (empty for
// none).
TServe ServeGiven(const QUrl& Url, const QByteArray& Word, const QUrl& ArmedUrl, const QByteArray& ArmedWord,
                  const QUrl& ShownUrl);

} // namespace Orvane

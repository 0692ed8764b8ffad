#include "platform/preview/WebBrowser.h"

#include "platform/application/Application.h"
#include "platform/application/CurrentDirectory.h"
#include "platform/application/Logging.h"
#include "files/Errors.h"
#include "platform/preview/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QPointer>
#include <QVBoxLayout>

#include <cstdlib>
#include <string>
#include <unistd.h>

// Not Qt's public interface: a function of its own that Qt WebEngine
// declares and calls the same way, checked on Qt 6.4 only. On another Qt
// the build stops until the call is checked there again (the function is
// still exported, it still takes the context, and the engine's own set-up
// of the context still does what EnsureShareContext below does).
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "qt_gl_set_global_share_context is checked on Qt 6.4 only: check EnsureShareContext, then widen this"
#endif
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* Context);
QT_END_NAMESPACE

namespace Orvane {

namespace {

const char* const ActivationFailed = "OLE control activation failed";

TWebEngineViewFactory LinkedFactory = nullptr;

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

QtMessageHandler PreviousHandler = nullptr;

void QuietAboutLateSharing(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Type == QtWarningMsg &&
        Message ==
            QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created."))
        return;
    PreviousHandler(Type, Context, Message);
}

void DeleteShareContext()
{
    QOpenGLContext* Context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete Context;
}

// Qt WebEngine draws through a context shared with every window's. A
// program that links it gets one made by the application object, at a cost
// paid by every start-up; this program makes it here, just before the
// engine is loaded, the way the engine itself would. Without it the engine
// crashes when it draws.
void EnsureShareContext()
{
    if (QOpenGLContext::globalShareContext()) return;
    auto* Context = new QOpenGLContext;
    Context->setFormat(QSurfaceFormat::defaultFormat());
    // Where the system has no OpenGL the engine draws in software and asks
    // nothing of the context.
    Context->create();
    qt_gl_set_global_share_context(Context);
    qAddPostRoutine(DeleteShareContext);
    // Widgets ask the attribute before they share. Qt warns that it comes
    // after the application object, which is the point here.
    PreviousHandler = qInstallMessageHandler(QuietAboutLateSharing);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(PreviousHandler);
}

// The engine's factory: linked in, or from the module beside the program,
// found only relative to the program's own file: a folder named at build
// time could be anyone's by the time an installed program runs. Null when
// the module cannot be loaded; a later call tries again.
TWebEngineViewFactory EngineFactory()
{
    if (LinkedFactory) return LinkedFactory;
    static TWebEngineViewFactory Loaded = nullptr;
    if (Loaded) return Loaded;
    // Kept loaded: nothing of the engine may outlive its code.
    QLibrary Module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String(WebEngineModulePath)));
    Module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!Module.load()) {
        qCWarning(PreviewLog, "%s", qPrintable(Module.errorString()));
        return nullptr;
    }
    Loaded = reinterpret_cast<TWebEngineViewFactory>(Module.resolve(WebEngineFactorySymbol));
    if (!Loaded) qCWarning(PreviewLog, "%s", qPrintable(Module.errorString()));
    return Loaded;
}

} // namespace

void PrepareWebEngineEnvironment()
{
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    std::string Flags;
    if (const char* Given = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS")) Flags = Given;
    // No page opens a file chooser for writing, nor truncates, creates or
    // writes a file: the File System Access interfaces are not there at all.
    // Added to a list of features the user turned off, not put in its place.
    const std::string Switch = "--disable-blink-features=";
    const std::string Feature = "FileSystemAccess";
    const size_t At = Flags.find(Switch);
    if (At == std::string::npos) {
        if (!Flags.empty()) Flags += ' ';
        Flags += Switch + Feature;
    } else {
        Flags.insert(At + Switch.size(), Feature + ',');
    }
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", Flags.c_str(), 1);
}

std::unique_ptr<TWebEngineView> MakeWebEngineView(const TWebEngineViewHost& Host)
{
    if (!HelperProgramFound()) throw EOleError(ActivationFailed);
    EnsureShareContext();
    TWebEngineViewFactory Factory = EngineFactory();
    if (!Factory) throw EOleError(ActivationFailed);
    std::unique_ptr<TWebEngineView> View(Factory(Host));
    if (!View) throw EOleError(ActivationFailed);
    return View;
}

void SetLinkedWebEngine(TWebEngineViewFactory Factory)
{
    LinkedFactory = Factory;
}

TWebBrowser::TWebBrowser(QWidget* Parent) : QWidget(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
}

TWebBrowser::~TWebBrowser()
{
    // The engine's view goes before the control's other children.
    FEngine.reset();
}

QWidget* TWebBrowser::View() const
{
    return FEngine ? FEngine->Widget() : nullptr;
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
    if (FEngine) return;
    if (!HelperProgramFound()) throw EOleError(ActivationFailed);
    // Before the module: loading Qt WebEngine looks for the shared context.
    EnsureShareContext();
    TWebEngineViewFactory Factory = EngineFactory();
    if (!Factory) throw EOleError(ActivationFailed);
    TWebEngineViewHost Host;
    Host.Parent = this;
    Host.StatusTip = statusTip();
    Host.DialogTitle = ApplicationTitle();
    Host.LoadFinished = [this](bool Ok) { Q_EMIT LoadFinished(Ok); };
    Host.SelectionChanged = [this] { Q_EMIT SelectionChanged(); };
    Host.ZoomWheel = [this](int Steps) { Q_EMIT ZoomWheel(Steps); };
    Host.ConsoleMessage = [this](int Level, const QString& Message, int Line, const QUrl& Source) {
        Q_EMIT ConsoleMessage(Level, Message, Line, Source);
    };
    Host.DialogsNotShown = [this] { Q_EMIT DialogsNotShown(); };
    Host.LinkHovered = [this](const QUrl& Url) { Q_EMIT LinkHovered(LinkText(Url)); };
    FEngine.reset(Factory(Host));
    if (!FEngine) throw EOleError(ActivationFailed);
    if (FZoomFactor != 1.0) FEngine->SetZoomFactor(FZoomFactor);
    layout()->addWidget(FEngine->Widget());
    setFocusProxy(FEngine->Widget());
}

void TWebBrowser::Navigate(const std::string& Path)
{
    StartEngine();
    const QUrl Url = FileUrl(Path);
    // The engine takes a load of the page it shows as a reload: the file and
    // what it links to are read afresh, and the reader keeps the place.
    FEngine->Load(Url);
    Q_EMIT Navigated(Url);
}

void TWebBrowser::Stop()
{
    if (FEngine) FEngine->Stop();
    Q_EMIT Stopped();
}

void TWebBrowser::GoBack()
{
    if (FEngine) FEngine->GoBack();
}

void TWebBrowser::GoForward()
{
    if (FEngine) FEngine->GoForward();
}

void TWebBrowser::ForgetPlace()
{
    if (FEngine) FEngine->ForgetPlace();
}

QString TWebBrowser::LinkText(const QUrl& Url)
{
    if (Url.isEmpty()) return {};
    QString Text;
    if (Url.isLocalFile()) {
        // The path's own bytes, as the file's name is shown elsewhere.
        Text = QFile::decodeName(QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1()));
        if (Url.hasFragment()) Text += u'#' + Url.fragment(QUrl::FullyDecoded);
    } else {
        Text = Url.toDisplayString();
    }
    // Control characters, and the invisible ones that change the order
    // in which the rest reads (a page could show another address than the
    // link's), are dropped.
    std::u32string Kept;
    for (const uint C : Text.toUcs4()) {
        switch (QChar::category(C)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            Kept += char32_t(C);
        }
    }
    // Both ends of a long one say most: where it goes, and what it names.
    constexpr size_t Longest = 160;
    if (Kept.size() > Longest) {
        const size_t Head = Longest / 2, Tail = Longest - Head - 1;
        Kept = Kept.substr(0, Head) + U'\u2026' + Kept.substr(Kept.size() - Tail);
    }
    return QString::fromUcs4(Kept.data(), qsizetype(Kept.size()));
}

void TWebBrowser::FindText(const QString& Text, bool MatchCase, bool Backward,
                           const std::function<void(bool Found)>& Done)
{
    if (!FEngine) {
        if (Done) Done(false);
        return;
    }
    // The answer comes later, from the engine; the control may be gone by then.
    QPointer<TWebBrowser> Self(this);
    FEngine->FindText(Text, MatchCase, Backward, [Self, Done](bool Found) {
        if (Self && Done) Done(Found);
    });
}

void TWebBrowser::SetZoomFactor(double Factor)
{
    FZoomFactor = Factor;
    if (FEngine) FEngine->SetZoomFactor(Factor);
}

bool TWebBrowser::HasSelection() const
{
    return FEngine && FEngine->HasSelection();
}

void TWebBrowser::Copy()
{
    if (FEngine) FEngine->Copy();
}

void TWebBrowser::SelectAll()
{
    if (FEngine) FEngine->SelectAll();
}

void TWebBrowser::PrintFile(const std::string& Path, QWidget* DialogParent,
                            const std::function<void(bool Printed)>& Done)
{
    disconnect(FPrintWait);
    QPointer<QWidget> Parent(DialogParent);
    // The dialog comes once the page is there, outside the engine's signal.
    FPrintWait = connect(this, &TWebBrowser::LoadFinished, this, [this, Parent, Done](bool) {
        disconnect(FPrintWait);
        QMetaObject::invokeMethod(
            this,
            [this, Parent, Done] {
                if (FEngine) FEngine->Print(Parent, Done);
            },
            Qt::QueuedConnection);
    });
    Navigate(Path);
}

} // namespace Orvane

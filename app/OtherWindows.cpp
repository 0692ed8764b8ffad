/*
 * Links this window to the program's other windows over a TWindowBus, so that a file open in one
 * of them can be shown there instead of being opened twice. The bus asks this window through the
 * TWindowSide callbacks; this window looks for a file's holder with PeerWith, then raises it or
 * sends it to a place. Files are matched by canonical path, with OwnFile as this window's own.
 * Attach has to move both this object's and the bus's connections to each new frame.
 */
#include "app/OtherWindows.h"

#include "platform/application/WindowProcess.h"

#include "app/Commands.h"
#include "files/Errors.h"
#include "frames/FFrame.h"
#include "frames/HtmFrame.h"
#include "frames/html/Links.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"
#include "platform/application/WindowBus.h"
#include "platform/widgets/ConfirmBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QUrl>

#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace Orvane {

namespace {

// The canonical path of a file that is there; empty otherwise.
std::string Canonical(const std::string& Path)
{
    if (Path.empty()) return {};
    // realpath resolves links and dot parts, so two spellings of one file compare equal: with no
    // links involved, /srv/a/../b.htm and /srv/b.htm both give /srv/b.htm. It allocates the result
    // with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> Real(::realpath(Path.c_str(), nullptr), std::free);
    return Real ? std::string(Real.get()) : std::string();
}

QString Shown(const std::string& Path)
{
    return QFile::decodeName(QByteArray::fromStdString(Path));
}

} // namespace

TOtherWindows::TOtherWindows(QMenu* EditMenu, QWidget* Window, QWidget* FirstPainted,
                             std::function<void(const QString&)> Notice)
    : QObject(Window), FWindow(Window), FFirstPainted(FirstPainted), FNotice(std::move(Notice))
{
    TWindowSide Side;
    Side.File = [this] { return OwnFile(); };
    Side.Text = [this](const std::string& Path, std::string& Text) {
        // OwnFile is empty for a document with no file, so an empty Path is ruled out before the
        // comparison, which it would otherwise pass.
        return FFrame && !Path.empty() && Path == OwnFile() && FFrame->CurrentText(Text);
    };
    Side.Raise = [this] { BringToFront(FWindow); };
    Side.GoTo = [this](const std::string& Path, int Line, int Column) {
        if (!FFrame || Path.empty() || Path != OwnFile()) return false;
        FFrame->GoToMatch(Line, Column, Line, Column);
        return true;
    };
    FBus = new TWindowBus(std::move(Side), this);

    FAction = new QAction(QStringLiteral("Open linked file"), Window);
    FAction->setObjectName(QStringLiteral("OpenLinkedFileAction"));
    FAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    FAction->setStatusTip(QStringLiteral("Opens the file the link at the caret names"));
    EditMenu->addSeparator();
    EditMenu->addAction(FAction);
    AutoAccelerators(EditMenu);
    Window->addAction(FAction);
    new TShortcutPrecedence(Window, {FAction});
    BindCommand(FAction, this, [this] { OpenLinkedFile(); });
    // The bus is joined once the window is on screen, not before it is
    // first painted.
    FFirstPainted->installEventFilter(this);
}

TOtherWindows::~TOtherWindows() = default;

bool TOtherWindows::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == FFirstPainted && E->type() == QEvent::Paint) {
        FFirstPainted->removeEventFilter(this);
        // Queued, so Join runs from the event loop after this paint has been handled; with FBus as
        // the context, the call is dropped if the bus is destroyed first. The filter is already
        // off, so this happens once.
        QMetaObject::invokeMethod(
            FBus, [Bus = FBus] { Bus->Join(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(Watched, E);
}

void TOtherWindows::Attach(TFileFrame* Frame)
{
    // A frame replaced by one of another kind tells nothing more.
    if (FFrame) {
        disconnect(FFrame, nullptr, this, nullptr);
        // Text changes are connected straight to the bus as receiver, which the disconnect from
        // this object does not cut.
        disconnect(FFrame, nullptr, FBus, nullptr);
    }
    FFrame = Frame;
    if (auto* Htm = dynamic_cast<THtmFrame*>(Frame)) Htm->SetWindowBus(FBus);
    connect(Frame, &TFileFrame::OnLinkClick, this, [this] { Guard([this] { OpenLinkedFile(); }); });
    connect(Frame, &TFileFrame::OnTextChange, FBus, [Bus = FBus] { Bus->TextChanged(); });
}

std::string TOtherWindows::OwnFile() const
{
    if (!FFrame || FFrame->FileName().empty()) return {};
    // A new document whose name a file bears already is not that file.
    if (FFrame->SaveRisk(FFrame->FilePath()) == TFileFrame::TSaveRisk::Exists) return {};
    // Still empty for a named document not yet saved, as realpath needs the file on disk.
    return Canonical(FFrame->FilePath());
}

// True only when another window was raised; a missing file, this window's own file, no peer or a
// refusal all give false.
bool TOtherWindows::TurnedToOther(const std::string& Name)
{
    const std::string Path = Canonical(Name);
    if (Path.empty() || Path == OwnFile()) return false;
    const QString Peer = FBus->PeerWith(Path);
    if (Peer.isEmpty()) return false;
    if (YesNoBox(QStringLiteral("%1 is open in another window. Turn to it?").arg(Shown(Name)), FWindow,
                 TConfirmAnswer::Yes) != TConfirmAnswer::Yes)
        return false;
    // A window gone meanwhile leaves the file to be opened here.
    return FBus->RaisePeer(Peer);
}

void TOtherWindows::OpenLinkedFile()
{
    std::string Reference;
    if (!FFrame || !FFrame->LinkAtCaret(Reference)) {
        FNotice(QStringLiteral("There is no link at the caret"));
        return;
    }
    const std::string& Own = FFrame->FilePath();
    const size_t Slash = Own.rfind('/');
    // For /srv/site/index.html the last slash is at 9 and the folder is /srv/site/, slash
    // included. A name with no slash is taken to be in the current directory.
    const std::string Folder = Slash == std::string::npos ? QFile::encodeName(QDir::currentPath()).toStdString() + '/'
                                                          : Own.substr(0, Slash + 1);
    const Html::TLinkTarget Target = Html::ResolveLink(Reference, Folder);
    switch (Target.Kind) {
    case Html::TLinkTarget::TKind::None:
        FNotice(QStringLiteral("The link is to this page"));
        return;
    case Html::TLinkTarget::TKind::Web:
        QDesktopServices::openUrl(QUrl(QString::fromStdString(Target.Url)));
        return;
    case Html::TLinkTarget::TKind::Other:
        FNotice(QStringLiteral("A %1: link names no file to open").arg(QString::fromStdString(Target.Scheme)));
        return;
    case Html::TLinkTarget::TKind::File:
        break;
    }
    struct stat St;
    // A folder or a device is refused like a missing file; stat follows links, so a link to a
    // regular file passes.
    if (::stat(Target.Path.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
        throw EFOpenError("Cannot open file " + Target.Path);
    const std::string Path = Canonical(Target.Path);
    if (Path == OwnFile()) {
        FNotice(QStringLiteral("The link is to this document"));
        return;
    }
    const QString Peer = FBus->PeerWith(Path);
    // When the peer cannot be raised, the file goes on to a new window.
    if (!Peer.isEmpty() && FBus->RaisePeer(Peer)) return;
    StartWindow(Path);
}

// Asks the user nothing, unlike TurnedToOther; false leaves the caller to show the place another
// way.
bool TOtherWindows::ShowInOther(const std::string& Name, int Line, int Column)
{
    const std::string Path = Canonical(Name);
    if (Path.empty() || Path == OwnFile()) return false;
    const QString Peer = FBus->PeerWith(Path);
    return !Peer.isEmpty() && FBus->GoToInPeer(Peer, Path, Line, Column);
}

void TOtherWindows::StartWindow(const std::string& Path)
{
    // The name after "--", as the program's own argument, as its bytes: no
    // shell, and no name taken for an option.
    StartWindowProcess({"--", Path});
}

} // namespace Orvane

#include "app/FPad.h"

#include "app/EncodingMenus.h"
#include "app/FPadForm.h"
#include "app/FindInFiles.h"
#include "app/LineBreakMenu.h"
#include "app/OtherWindows.h"
#include "app/PadAbout.h"
#include "app/LivePageChoices.h"
#include "app/OutlinePanel.h"
#include "app/ProblemsPanel.h"
#include "app/SpellingCommands.h"
#include "app/RecentFiles.h"
#include "app/ViewChoices.h"
#include "app/WritingMenus.h"
#include "files/Errors.h"
#include "frames/FFrame.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"
#include "platform/widgets/ConfirmBox.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MainIcon.h"
#include "platform/widgets/PrerenderedIcon.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StatusBar.h"
#include "platform/application/ToolTips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSessionManager>

#include <tuple>
#include <utility>

namespace Orvane {

// Drops on the window, whichever of its parts is under the pointer (the
// editor and the browser take drops of their own): a file dropped opens,
// the first of several; a folder, or anything that is not a file, is taken
// and ignored, so that neither the editor types its name nor the browser
// goes to it. Drags of text within the editor go on as the editor's.
class TDropToOpen : public QObject {
public:
    explicit TDropToOpen(TFramePad* Pad) : QObject(Pad), FPad(Pad) { qApp->installEventFilter(this); }
    ~TDropToOpen() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        const QEvent::Type T = E->type();
        if (T != QEvent::DragEnter && T != QEvent::DragMove && T != QEvent::Drop) return false;
        if (!Watched->isWidgetType() || static_cast<QWidget*>(Watched)->window() != FPad) return false;
        auto* D = static_cast<QDropEvent*>(E);
        if (!D->mimeData() || !D->mimeData()->hasUrls()) return false;
        const QList<QUrl> Urls = D->mimeData()->urls();
        const QUrl First = Urls.isEmpty() ? QUrl() : Urls.first();
        const bool File = First.isLocalFile() && !QFileInfo(First.toLocalFile()).isDir();
        if (!File) {
            D->ignore();
            return true;
        }
        D->setDropAction(Qt::CopyAction);
        D->accept();
        if (T == QEvent::Drop) {
            // Opened once the drop is over: the other program is not kept
            // waiting while "Save changes?" is up.
            const std::string Name = QFile::encodeName(First.toLocalFile()).toStdString();
            QMetaObject::invokeMethod(
                FPad, [Pad = FPad, Name] { Guard([&] { Pad->OpenDroppedFile(Name); }); }, Qt::QueuedConnection);
        }
        return true;
    }

private:
    TFramePad* FPad;
};

TFramePad::TFramePad(QWidget* Owner) : QMainWindow(Owner), ui(new TFramePadForm)
{
    ui->setupUi(this);
    setWindowIcon(MainIcon());
    // The tool bar's images, from the image list; set here rather than in
    // the form, whose icons would load the SVG engine before the window shows.
    for (auto [Action, Image] : {std::pair{ui->NewAction, 0},
                                 {ui->OpenAction, 1},
                                 {ui->SaveAction, 2},
                                 {ui->SaveAsAction, 2},
                                 {ui->CloseAction, 4},
                                 {ui->ReloadAction, 3}})
        Action->setIcon(PrerenderedIcon(QStringLiteral(":/BtnImages/%1.svg").arg(Image)));
    ui->OpenDialog = new TFileDialog(TFileDialog::Open, QStringLiteral("Open file"), this);
    ui->OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    ui->SaveDialog = new TFileDialog(TFileDialog::Save, QStringLiteral("Save file"), this);
    ui->SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    // The hints fill what the other panels leave; the caret's place and the
    // file's encoding and line breaks are at the right end.
    const int CaretWidth = ui->StatusBar->fontMetrics().horizontalAdvance(QStringLiteral("Ln 9999999, Col 99999")) + 8;
    const int EncodingWidth =
        ui->StatusBar->fontMetrics().horizontalAdvance(QStringLiteral("windows-1252, CR LF")) + 12;
    ui->StatusBar->SetPanels({60, 50, CaretWidth, EncodingWidth}, HintPanel);
    ui->StatusBar->Panel(ModifiedPanel)->setLayoutDirection(Qt::LeftToRight);
    ui->StatusBar->Panel(CaretPanel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QMenu* Menu : {ui->File1, ui->EditMenu, ui->View1, ui->LiveFollowsMenu, ui->About1}) AutoAccelerators(Menu);

    const std::pair<QToolButton*, QAction*> Buttons[] = {
        {ui->ToolButton1, ui->NewAction},    {ui->ToolButton2, ui->OpenAction},  {ui->ToolButton3, ui->SaveAction},
        {ui->ToolButton5, ui->ReloadAction}, {ui->ToolButton4, ui->CloseAction},
    };
    auto* Tips = new TToolTips(this);
    for (auto [Button, Action] : Buttons) {
        Button->setDefaultAction(Action);
        Tips->Add(Button);
    }
    new TShortcutPrecedence(this, ui->ActionList->actions());
    setAcceptDrops(true);
    new TDropToOpen(this);

    Bind(ui->NewAction, &QAction::triggered, this, &TFramePad::NewActionExecute);
    Bind(ui->OpenAction, &QAction::triggered, this, &TFramePad::OpenActionExecute);
    Bind(ui->SaveAction, &QAction::triggered, this, &TFramePad::SaveActionExecute);
    Bind(ui->SaveAsAction, &QAction::triggered, this, &TFramePad::SaveAsActionExecute);
    Bind(ui->CloseAction, &QAction::triggered, this, &TFramePad::CloseActionExecute);
    Bind(ui->ReloadAction, &QAction::triggered, this, &TFramePad::ReloadActionExecute);
    Bind(ui->ExitAction, &QAction::triggered, this, &TFramePad::ExitActionExecute);
    Bind(ui->AboutAction, &QAction::triggered, this, &TFramePad::AboutActionExecute);
    Bind(qApp, &QGuiApplication::commitDataRequest, this, &TFramePad::SessionCommitData);
    BindEditing();
    FViewChoices = new TViewChoices({ui->ColouringAction, ui->LineNumbersAction, ui->WordWrapAction,
                                     ui->CloseTagsAction, ui->SuggestAction, ui->FoldAction, ui->TabIndentsAction,
                                     ui->ZoomInAction, ui->ZoomOutAction, ui->NormalSizeAction, ui->LiveBesideAction,
                                     ui->LiveBelowAction, ui->LiveTypingAction, ui->LiveSavingAction},
                                    this);
    FWritingMenus = new TWritingMenus(this, FViewChoices);
    FEncodingMenus = new TEncodingMenus(
        {ui->ReopenEncodingMenu, ui->SaveEncodingMenu, ui->KeepLineBreaksAction, ui->StatusBar}, this,
        [this] { return QuerySave(); }, [this] { return SaveCurrentDocument(); });
    FProblemsPanel = new TProblemsPanel({ui->ProblemsAction, ui->NextProblemAction, ui->PreviousProblemAction,
                                         ui->centralwidget, ui->ClientLayout, ui->ProblemList},
                                        this);
    FOutlinePanel = new TOutlinePanel(ui->View1, ui->PreviousProblemAction, this);
    FFindInFiles = new TFindInFiles(this);
    FLineBreakMenu = new TLineBreakMenu(this);
    FSpellingCommands = new TSpellingCommands(this);
    FLivePageChoices = new TLivePageChoices(this);
    Bind(ui->NewWindowAction, &QAction::triggered, this, &TFramePad::NewWindowActionExecute);
    Bind(ui->PrintAction, &QAction::triggered, this, &TFramePad::PrintActionExecute);
    ui->PrintAction->setEnabled(false);
    // The desktop's usual keys for three commands, beside those the menus
    // show: each acts as its command does, and not while it is disabled.
    const std::tuple<QAction*, QKeySequence, void (TFramePad::*)()> Keys[] = {
        {ui->CloseAction, QKeySequence(Qt::CTRL | Qt::Key_W), &TFramePad::CloseKeyExecute},
        {ui->SaveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TFramePad::SaveAsKeyExecute},
        {ui->ExitAction, QKeySequence(Qt::CTRL | Qt::Key_Q), &TFramePad::ExitKeyExecute},
    };
    for (auto [Command, Key, Handler] : Keys) {
        auto* Second = new QAction(this);
        Second->setObjectName(Command->objectName() + QStringLiteral("Key"));
        Second->setShortcut(Key);
        addAction(Second);
        Bind(Second, &QAction::triggered, this, Handler);
    }
    FOtherWindows = new TOtherWindows(ui->EditMenu, this, ui->StatusBar,
                                      [this](const QString& Text) { FrameNotice(FFileFrame, Text); });
    // A match in a file another window has is shown there.
    FFindInFiles->SetShowInOther([Other = FOtherWindows](const std::string& Path, int Line, int Column) {
        return Other->ShowInOther(Path, Line, Column);
    });
    FRecentFiles = new TRecentFiles(
        ui->ReopenMenu, [this] { return QuerySave(); },
        [this](const std::string& Name) {
            if (!FOtherWindows->TurnedToOther(Name)) OpenDocument(Name);
        },
        this);

    FormCreate();
}

TFramePad::~TFramePad() = default;

void TFramePad::FormCreate()
{
    if (auto* App = TApplication::Instance()) Bind(App, &TApplication::OnHint, this, &TFramePad::AppHint);
    FAppTitle = ApplicationTitle();
}

void TFramePad::AttachFrame(TFileFrame* Frame, const std::string& DocumentName)
{
    Frame->setParent(ui->centralwidget);
    ui->ClientLayout->addWidget(Frame, 1);
    ConnectFrame(Frame);
    // A frame that holds a document already is not told again.
    FrameFormatChange(Frame);
    // The View choices kept from the last run, before the first document.
    FViewChoices->RestoreKept();
    if (!DocumentName.empty())
        OpenDocument(DocumentName);
    else
        NewActionExecute();
    // Centred on the screen the first time; the stored position is not used.
    if (QScreen* Screen = screen()) {
        const QRect Area = Screen->availableGeometry();
        move(Area.left() + (Area.width() - width()) / 2, Area.top() + (Area.height() - height()) / 2);
    }
    show();
}

void TFramePad::ConnectFrame(TFileFrame* Frame)
{
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnModifiedChange, this, &TFramePad::FrameModifiedChange);
    Bind(Frame, &TFileFrame::OnDiskChange, this, &TFramePad::FrameDiskChange);
    Bind(Frame, &TFileFrame::OnNotice, this, &TFramePad::FrameNotice);
    Bind(Frame, &TFileFrame::OnEditStateChange, this, &TFramePad::FrameEditStateChange);
    FViewChoices->Attach(Frame);
    FProblemsPanel->Attach(Frame);
    FOutlinePanel->Attach(Frame);
    FWritingMenus->Attach(Frame);
    FSpellingCommands->Attach(Frame);
    Bind(Frame, &TFileFrame::OnFormatChange, this, &TFramePad::FrameFormatChange);
    FEncodingMenus->Attach(Frame);
    FFindInFiles->Attach(Frame);
    FLineBreakMenu->Attach(Frame);
    FLivePageChoices->Attach(Frame);
    FOtherWindows->Attach(Frame);
}

std::unique_ptr<TFileFrame> TFramePad::FrameFor(TDocumentKind Kind)
{
    // A child of a window that is shown stays hidden until it is shown.
    std::unique_ptr<TFileFrame> Frame = MakeFrame(Kind, ui->centralwidget);
    Frame->SetViewOptions(FFileFrame->ViewOptions());
    Frame->SetKeepLineBreaks(ui->KeepLineBreaksAction->isChecked());
    return Frame;
}

void TFramePad::ReplaceFrame(std::unique_ptr<TFileFrame> Frame)
{
    TFileFrame* Old = FFileFrame;
    // The window's focus as it comes back after a dialog, too.
    QWidget* Focus = focusWidget();
    const bool Focused = Focus && (Focus == Old || Old->isAncestorOf(Focus));
    Old->CancelSearch();
    disconnect(Old, nullptr, this, nullptr);
    TFileFrame* New = Frame.release();
    delete ui->ClientLayout->replaceWidget(Old, New);
    New->setVisible(true);
    Old->setVisible(false);
    // The command that asked for this may still be running on the old
    // frame's stack.
    Old->deleteLater();
    ConnectFrame(New);
    FrameModifiedChange(New);
    FrameFormatChange(New);
    UpdateCaption();
    if (Focused) New->FocusDocument();
}

void TFramePad::ReopenAsItsKind()
{
    const TDocumentKind Kind = DocumentKindOf(FFileFrame->FileName());
    if (Kind == FrameKind(*FFileFrame)) return;
    const std::string Encoding = FFileFrame->SaveEncoding();
    const int Line = FFileFrame->EditState().Line;
    std::unique_ptr<TFileFrame> Frame = FrameFor(Kind);
    Frame->LoadFile(FFileFrame->FileName());
    // The bytes written are the text's in that encoding: read in it, they
    // are the text again, whatever the file alone would be taken for.
    if (!Encoding.empty() && Frame->SaveEncoding() != Encoding) Frame->ReloadWithEncoding(Encoding);
    if (Line > 1) Frame->GoToLine(Line);
    ReplaceFrame(std::move(Frame));
}

void TFramePad::OpenDocument(const std::string& Name)
{
    const TDocumentKind Kind = DocumentKindOf(Name);
    if (Kind == FrameKind(*FFileFrame)) {
        FFileFrame->LoadFile(Name);
    } else {
        // Read in a frame of its kind; a file that cannot be read leaves the
        // window's frame and its document as they were.
        std::unique_ptr<TFileFrame> Frame = FrameFor(Kind);
        Frame->LoadFile(Name);
        ReplaceFrame(std::move(Frame));
    }
    UpdateCaption();
    NoteRecent();
    TellKeptCopies();
}

void TFramePad::NoteRecent()
{
    if (!FFileFrame->FileName().empty()) FRecentFiles->Note(FFileFrame->FilePath());
}

void TFramePad::OpenDroppedFile(const std::string& Name)
{
    if (!QuerySave() || FOtherWindows->TurnedToOther(Name)) return;
    OpenDocument(Name);
}

void TFramePad::TellKeptCopies()
{
    const QString Name = QFile::decodeName(QByteArray::fromStdString(FFileFrame->FileName()));
    for (const std::string& Copy : FFileFrame->KeptCopies())
        ShowMessage(QStringLiteral("A copy of %1 from an interrupted save is kept as %2.")
                        .arg(Name, QFile::decodeName(QByteArray::fromStdString(Copy))));
}

bool TFramePad::SaveDocument(const std::string& Name, bool ReplaceAsked)
{
    const QString Shown = QFile::decodeName(QByteArray::fromStdString(Name));
    switch (FFileFrame->SaveRisk(Name)) {
    case TFileFrame::TSaveRisk::None:
        break;
    case TFileFrame::TSaveRisk::ChangedSince:
        if (YesNoBox(Shown + QStringLiteral(" has been changed by another program since it was opened.\nOverwrite it?"),
                     this, TConfirmAnswer::No) != TConfirmAnswer::Yes)
            return false;
        break;
    case TFileFrame::TSaveRisk::Exists:
        if (!ReplaceAsked && YesNoBox(Shown + QStringLiteral(" already exists.\nDo you want to replace it?"), this,
                                      TConfirmAnswer::No) != TConfirmAnswer::Yes)
            return false;
        break;
    }
    if (!FEncodingMenus->QueryEncodingLoss(Name)) return false;
    FFileFrame->SaveFile(Name);
    NoteRecent();
    return true;
}

void TFramePad::FrameDiskChange(TFileFrame*)
{
    CheckDisk();
}

void TFramePad::CheckDisk()
{
    if (!FFileFrame || FAsking || !isActiveWindow() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    if (FFileFrame->TakeDiskChange() != TFileFrame::TDiskChange::Changed) return;
    const QString Name = QFile::decodeName(QByteArray::fromStdString(FFileFrame->FileName()));
    const bool Modified = FFileFrame->Modified();
    FAsking = true;
    const TConfirmAnswer Answer = YesNoBox(
        Name + (Modified ? QStringLiteral(" has been changed by another program.\nReload it and lose your changes?")
                         : QStringLiteral(" has been changed by another program.\nReload it?")),
        this, Modified ? TConfirmAnswer::No : TConfirmAnswer::Yes);
    FAsking = false;
    if (Answer == TConfirmAnswer::Yes) {
        FFileFrame->ReloadFile();
        TellKeptCopies();
    }
}

bool TFramePad::QuerySave()
{
    // A file that went away leaves the text only here, watched or not.
    FFileFrame->LookAtDisk();
    if (!FFileFrame->Modified()) return true;
    switch (ConfirmBox(QStringLiteral("Save changes?"), this)) {
    case TConfirmAnswer::Cancel:
        return false;
    case TConfirmAnswer::Yes:
        // A document with no name has nowhere to be saved: the user names
        // the file, and cancelling that keeps the document.
        if (FFileFrame->FileName().empty()) {
            SaveAsActionExecute();
            return !FFileFrame->Modified();
        }
        // A save the user declined leaves the document to be kept.
        return SaveCurrentDocument();
    case TConfirmAnswer::No:
        return true;
    }
    return false;
}

void TFramePad::SetCaption(const QString& Caption)
{
    FCaption = Caption;
    // "[*]" in a window title is Qt's modification marker; doubled it is
    // shown as written.
    QString Title = Caption;
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(Title);
}

void TFramePad::UpdateCaption()
{
    const bool Open = FFileFrame && !FFileFrame->FileName().empty();
    if (Open)
        SetCaption(QFile::decodeName(QByteArray::fromStdString(FFileFrame->FileName())) + QStringLiteral(" - ") +
                   FAppTitle);
    else
        SetCaption(FAppTitle);
    ui->SaveAsAction->setEnabled(Open);
    ui->CloseAction->setEnabled(Open);
    ui->ReloadAction->setEnabled(Open);
    SetApplicationTitle(FCaption);
    UpdateEditActions();
}

void TFramePad::FrameModifiedChange(TFileFrame*)
{
    const bool Modified = FFileFrame->Modified();
    ui->StatusBar->SetPanelText(ModifiedPanel, Modified ? QStringLiteral("Modified") : QString());
    ui->SaveAction->setEnabled(Modified);
    UpdateEditActions();
}

void TFramePad::AppHint(QObject*)
{
    if (auto* App = TApplication::Instance()) ui->StatusBar->SetPanelText(HintPanel, App->Hint());
}

void TFramePad::FrameNotice(TFileFrame*, const QString& Text)
{
    auto* App = TApplication::Instance();
    // An empty one takes the frame's notice back: the pointer's hint again.
    if (Text.isEmpty()) {
        ui->StatusBar->SetPanelText(HintPanel, App ? App->Hint() : QString());
        return;
    }
    // In the hint panel until the user's next move changes the hint, as a
    // hint would; not as soon as what the command did changes what is
    // under the pointer.
    ui->StatusBar->SetPanelText(HintPanel, Text);
    if (App) App->HoldHint();
}

void TFramePad::NewActionExecute()
{
    if (!QuerySave()) return;
    // A new document is a page, whatever kind the last one was.
    if (FrameKind(*FFileFrame) != TDocumentKind::Page) {
        std::unique_ptr<TFileFrame> Frame = FrameFor(TDocumentKind::Page);
        Frame->NewFile();
        ReplaceFrame(std::move(Frame));
    } else {
        FFileFrame->NewFile();
    }
    UpdateCaption();
}

void TFramePad::OpenActionExecute()
{
    if (!QuerySave()) return;
    ui->OpenDialog->SetFilter(FFileFrame->Filter());
    if (!ui->OpenDialog->Execute() || FOtherWindows->TurnedToOther(ui->OpenDialog->FileName())) return;
    // The dialog offered to create a name that did not exist and the user
    // agreed: the empty file is made, so that opening it can succeed.
    if (ui->OpenDialog->CreateAgreed()) CreateEmptyFile(ui->OpenDialog->FileName());
    OpenDocument(ui->OpenDialog->FileName());
}

void TFramePad::SaveActionExecute()
{
    SaveCurrentDocument();
}

bool TFramePad::SaveCurrentDocument()
{
    const bool Saved = SaveDocument(FFileFrame->FileName());
    UpdateCaption();
    return Saved;
}

void TFramePad::SaveAsActionExecute()
{
    ui->SaveDialog->SetFilter(FFileFrame->Filter());
    ui->SaveDialog->SetFileName(FFileFrame->FileName());
    // The caption follows the save even when the file saved cannot be
    // opened as its kind.
    struct TCaption {
        TFramePad* Pad;
        ~TCaption() { Pad->UpdateCaption(); }
    } Caption{this};
    if (ui->SaveDialog->Execute() && SaveDocument(ui->SaveDialog->FileName(), true)) ReopenAsItsKind();
}

void TFramePad::CloseActionExecute()
{
    if (!QuerySave()) return;
    FFileFrame->CloseFile();
    UpdateCaption();
}

void TFramePad::ReloadActionExecute()
{
    if (!QuerySave()) return;
    FFileFrame->ReloadFile();
    TellKeptCopies();
}

void TFramePad::ExitActionExecute()
{
    // Through the window's closing, so that unsaved changes are asked about.
    close();
}

void TFramePad::AboutActionExecute()
{
    ShowAbout(FAppTitle);
}

void TFramePad::FormCloseQuery(bool& CanClose)
{
    CanClose = QuerySave();
}

void TFramePad::closeEvent(QCloseEvent* E)
{
    bool CanClose = false;
    if (Guard([&] { FormCloseQuery(CanClose); }) && CanClose) {
        E->accept();
        QCoreApplication::quit();
    } else {
        E->ignore();
    }
}

void TFramePad::SessionCommitData(QSessionManager& Manager)
{
    if (FFileFrame) FFileFrame->LookAtDisk();
    if (!FFileFrame || !FFileFrame->Modified() || !Manager.allowsInteraction()) return;
    bool CanClose = false;
    const bool Ran = Guard([&] { FormCloseQuery(CanClose); });
    Manager.release();
    if (!Ran || !CanClose) Manager.cancel();
}

void TFramePad::FrameFormatChange(TFileFrame*)
{
    FEncodingMenus->FormatChange();
    ui->PrintAction->setEnabled(FFileFrame->CanPrint());
}

void TFramePad::PrintActionExecute()
{
    FFileFrame->Print(this);
}

void TFramePad::NewWindowActionExecute()
{
    // Another process of this program, as if started again from the same
    // folder: a page that holds one window's engine cannot touch the other.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QDir::currentPath()))
        throw EFOpenError("Cannot start " + QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

void TFramePad::CloseKeyExecute()
{
    if (ui->CloseAction->isEnabled()) ui->CloseAction->trigger();
}

void TFramePad::SaveAsKeyExecute()
{
    if (ui->SaveAsAction->isEnabled()) ui->SaveAsAction->trigger();
}

void TFramePad::ExitKeyExecute()
{
    ui->ExitAction->trigger();
}

bool TFramePad::event(QEvent* E)
{
    // Qt would show every status tip in the status bar by itself; here the
    // application's hint alone fills panel 1.
    if (E->type() == QEvent::StatusTip) return true;
    // Coming back to the window is when a change made meanwhile is told;
    // asked once the activation is done and the file quiet, not inside it,
    // so that a Reload the user asks for at once takes the change.
    if (E->type() == QEvent::WindowActivate && FFileFrame) FFileFrame->LookAtDiskSoon();
    return QMainWindow::event(E);
}

} // namespace Orvane

/*
 * Searches the files of a folder for a text and lists the matches in a panel of the window. The
 * box gathers the options and signals that a search is wanted; the pattern is then compiled and a
 * detached thread started, which posts its matches back in batches. Only the window's thread
 * touches the match list, the panel and the current job. The job carries the stop flag and also
 * tells searches apart, so late batches of an earlier one are ignored. A match is shown in this
 * window if it lies in the open document, otherwise in another one.
 */
#include "app/FindInFiles.h"

#include "platform/application/WindowProcess.h"

#include "app/Commands.h"
#include "files/Errors.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"
#include "platform/application/CurrentDirectory.h"
#include "platform/widgets/MatchList.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Orvane {

namespace {

// For display only: a file name is bytes, and decoding can lose some of them, so paths are kept
// and passed on undecoded.
QString Decoded(const std::string& Bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(Bytes));
}

// Gives "1 match" for one, and the plural for every other number, 0 included: "0 matches".
QString Counted(size_t N, const char* One, const char* Many)
{
    return QStringLiteral("%1 %2").arg(N).arg(QLatin1String(N == 1 ? One : Many));
}

TMatchRow RowOf(const TFileMatch& M)
{
    TMatchRow R;
    // Relative is the offset in Path where the part to show begins: with "/site/a/b.htm" and 6 the
    // row reads "a/b.htm". It must not exceed the path's length, or substr throws.
    R.File = Decoded(M.Path.substr(M.Relative));
    R.Line = QString::number(M.Line);
    R.Column = QString::number(M.Column);
    // Bytes that are not valid UTF-8 show as replacement characters; the match itself is not
    // changed.
    R.Text = QString::fromUtf8(M.Text.data(), qsizetype(M.Text.size()));
    return R;
}

} // namespace

// ---------------------------------------------------------------- the box

TFindInFilesForm::TFindInFilesForm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("FindInFilesForm"));
    setWindowTitle(QStringLiteral("Find in files"));
    auto* Layout = new QVBoxLayout(this);
    auto* Fields = new QFormLayout;
    Layout->addLayout(Fields);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindInFilesEdit"));
    FindEdit->setAccessibleName(QStringLiteral("Find what"));
    Fields->addRow(QStringLiteral("Fi&nd what:"), FindEdit);
    auto* Options = new QHBoxLayout;
    MatchCaseCheck = new QCheckBox(QStringLiteral("Match &case"), this);
    WholeWordCheck = new QCheckBox(QStringLiteral("&Whole word"), this);
    ExpressionCheck = new QCheckBox(QStringLiteral("Regular e&xpression"), this);
    for (QCheckBox* C : {MatchCaseCheck, WholeWordCheck, ExpressionCheck}) Options->addWidget(C);
    Options->addStretch();
    Fields->addRow(QString(), Options);
    auto* FolderRow = new QHBoxLayout;
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FindInFilesFolder"));
    // This row holds a layout, not a single field, so its label is tied to no field and the name
    // has to be given here.
    FolderEdit->setAccessibleName(QStringLiteral("In folder"));
    BrowseButton = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseButton->setAccessibleName(QStringLiteral("Browse for the folder"));
    FolderRow->addWidget(FolderEdit, 1);
    FolderRow->addWidget(BrowseButton);
    Fields->addRow(QStringLiteral("In &folder:"), FolderRow);
    SubfoldersCheck = new QCheckBox(QStringLiteral("Include &subfolders"), this);
    SubfoldersCheck->setChecked(true);
    Fields->addRow(QString(), SubfoldersCheck);
    FilesEdit = new QLineEdit(QStringLiteral("*.htm;*.html;*.css;*.js"), this);
    FilesEdit->setObjectName(QStringLiteral("FindInFilesFiles"));
    FilesEdit->setAccessibleName(QStringLiteral("Files named"));
    FilesEdit->setToolTip(QStringLiteral("Patterns of the files' names, separated by ';' (empty: every file)"));
    Fields->addRow(QStringLiteral("Files &named:"), FilesEdit);
    auto* Buttons = new QDialogButtonBox(this);
    FindButton = Buttons->addButton(QStringLiteral("Find"), QDialogButtonBox::AcceptRole);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    // Return in one of the fields presses Find.
    FindButton->setDefault(true);
    QPushButton* Cancel = Buttons->addButton(QDialogButtonBox::Cancel);
    Cancel->setObjectName(QStringLiteral("CancelButton"));
    Layout->addWidget(Buttons);
    Bind(BrowseButton, &QPushButton::clicked, this, &TFindInFilesForm::BrowseButtonClick);
    // With an empty text the click does nothing and the box stays open, so OnFind is never sent
    // without something to look for. TFindInFiles::FormFind relies on that.
    connect(FindButton, &QPushButton::clicked, this, [this] {
        if (FindEdit->text().isEmpty()) return;
        // The box goes out of the way before the search starts. It is only hidden, so its fields
        // can still be read by the handler and keep their contents for the next time.
        hide();
        Guard([this] { Q_EMIT OnFind(this); });
    });
    // Cancel closes the box and nothing more; a search already running goes on.
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFindInFilesForm::Execute(const std::string& Seed, const std::string& Folder)
{
    // An empty seed leaves the text of the last search in the field.
    if (!Seed.empty()) FindEdit->setText(QString::fromUtf8(Seed.data(), qsizetype(Seed.size())));
    // The folder's own bytes are kept beside the decoded text in the field, for Query to fall back
    // on.
    FFolder = Folder;
    FolderEdit->setText(Decoded(Folder));
    // Selected, so that typing replaces the old text at once.
    FindEdit->selectAll();
    show();
    // The box may be open already, behind the window, where show() alone would change nothing.
    raise();
    activateWindow();
    FindEdit->setFocus();
}

TSearchOptions TFindInFilesForm::Options() const
{
    TSearchOptions O;
    // The text leaves the box as UTF-8.
    O.Text = FindEdit->text().toStdString();
    O.MatchCase = MatchCaseCheck->isChecked();
    O.WholeWord = WholeWordCheck->isChecked();
    O.RegularExpression = ExpressionCheck->isChecked();
    return O;
}

TFileSearchQuery TFindInFilesForm::Query() const
{
    TFileSearchQuery Q;
    // While the field still reads as Execute filled it, the original bytes are used, so a folder
    // whose name does not decode cleanly can be searched. Encoding the shown text would give the
    // name of another folder. Only a folder typed or browsed to is encoded.
    Q.Folder = FolderEdit->text() == Decoded(FFolder) ? FFolder : QFile::encodeName(FolderEdit->text()).toStdString();
    Q.Subfolders = SubfoldersCheck->isChecked();
    Q.Patterns = FilesEdit->text().toStdString();
    return Q;
}

void TFindInFilesForm::BrowseButtonClick()
{
    // Browsing starts at the folder in the field; a cancelled dialog returns an empty string and
    // the field stays as it is.
    const QString Chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Choose folder"), FolderEdit->text());
    if (!Chosen.isEmpty()) FolderEdit->setText(Chosen);
}

// ---------------------------------------------------------------- the search

struct TFindInFiles::TJob {
    // Atomic because the window's thread sets it while the search thread reads it.
    std::atomic<bool> Stop{false};
    // This and the query are filled in before the thread starts and left alone by the window
    // afterwards, so they need no lock.
    std::unique_ptr<TSearcher> Searcher;
    TFileSearchQuery Query;
};

struct TFindInFiles::TOwner {
    // Guards To. The search thread holds it from reading To until its call is posted, the
    // destructor while it clears To.
    std::mutex Lock;
    TFindInFiles* To = nullptr;
};

// The cell is held by shared pointer because a detached thread may need it after this object is
// gone.
TFindInFiles::TFindInFiles(QWidget* Window) : QObject(Window), FWindow(Window), FOwner(std::make_shared<TOwner>())
{
    FOwner->To = this;
    auto* Menu = Window->findChild<QMenu*>(QStringLiteral("EditMenu"));
    FAction = new QAction(QStringLiteral("Find in files..."), Window);
    FAction->setObjectName(QStringLiteral("FindInFilesAction"));
    FAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    FAction->setStatusTip(QStringLiteral("Finds text in the files of a folder"));
    if (Menu) {
        // After Replace, with the other searches.
        QAction* Before = nullptr;
        const QList<QAction*> Items = Menu->actions();
        // Finds the item after Replace, since insertAction puts the new one before a given item.
        // In Find, Replace, Go to line, Before is Go to line. If Replace is last or absent, Before
        // stays null and the action goes to the end.
        for (qsizetype I = 0; I + 1 < Items.size(); ++I)
            if (Items[I]->objectName() == QLatin1String("ReplaceAction")) Before = Items[I + 1];
        Menu->insertAction(Before, FAction);
        AutoAccelerators(Menu);
    }
    // Added to the window as well, so the shortcut works even if no Edit menu was found.
    Window->addAction(FAction);
    new TShortcutPrecedence(Window, {FAction});
    BindCommand(FAction, this, [this] { ActionExecute(); });
}

TFindInFiles::~TFindInFiles()
{
    // The thread ends at its next step and tells no one; it is not waited for.
    if (FJob) FJob->Stop = true;
    // Waits out a post in progress. Afterwards the thread finds a null pointer and posts nothing
    // more.
    std::lock_guard<std::mutex> Hold(FOwner->Lock);
    FOwner->To = nullptr;
}

void TFindInFiles::Attach(TFileFrame* Frame)
{
    // The frame is not owned. Results and a running search stay as they are when another frame is
    // attached.
    FFileFrame = Frame;
}

TFindInFilesForm* TFindInFiles::Form()
{
    if (!FForm) {
        FForm = new TFindInFilesForm(FWindow);
        Bind(FForm, &TFindInFilesForm::OnFind, this, &TFindInFiles::FormFind);
    }
    return FForm;
}

QWidget* TFindInFiles::Panel()
{
    // Built at the first call and only shown or hidden afterwards, so the pointers to its parts
    // stay good.
    if (FPanel) return FPanel;
    QWidget* Client = FWindow->findChild<QWidget*>(QStringLiteral("centralwidget"));
    // Null when there is no central widget or its layout is not a box layout; the panel is then
    // made but put in no layout.
    auto* ClientLayout = Client ? qobject_cast<QBoxLayout*>(Client->layout()) : nullptr;
    FPanel = new QWidget(Client ? Client : FWindow);
    FPanel->setObjectName(QStringLiteral("FindInFilesPanel"));
    FPanel->setAccessibleName(QStringLiteral("Find in files"));
    auto* Layout = new QVBoxLayout(FPanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    auto* Head = new QHBoxLayout;
    FStatus = new QLabel(FPanel);
    FStatus->setObjectName(QStringLiteral("FindInFilesStatus"));
    // The label shows folder names, and one that looks like markup must appear as written.
    FStatus->setTextFormat(Qt::PlainText);
    FStopButton = new QPushButton(QStringLiteral("Stop"), FPanel);
    FStopButton->setObjectName(QStringLiteral("FindInFilesStop"));
    FStopButton->setAccessibleName(QStringLiteral("Stop the search"));
    auto* Close = new QToolButton(FPanel);
    Close->setObjectName(QStringLiteral("FindInFilesClose"));
    Close->setText(QStringLiteral("Close"));
    Close->setAccessibleName(QStringLiteral("Close the matches"));
    Close->setFocusPolicy(Qt::StrongFocus);
    Head->addWidget(FStatus, 1);
    Head->addWidget(FStopButton);
    Head->addWidget(Close);
    Layout->addLayout(Head);
    FList = new TMatchList(FPanel);
    FList->setObjectName(QStringLiteral("FindInFilesList"));
    FList->setAccessibleName(QStringLiteral("Matches in files"));
    FList->setStatusTip(QStringLiteral("Matches in files: Return goes to one, Escape stops the search or goes back"));
    Layout->addWidget(FList);
    // The two limits keep the list usable while leaving the rest of the window to the document.
    FPanel->setMinimumHeight(90);
    FPanel->setMaximumHeight(200);
    if (ClientLayout) ClientLayout->addWidget(FPanel);
    connect(FList, &TMatchList::Activated, this, [this](TMatchList*, int Row) { Guard([&] { OpenMatch(Row); }); });
    connect(FList, &TMatchList::Escaped, this, [this](TMatchList*) { Guard([&] { PanelEscape(); }); });
    connect(FStopButton, &QPushButton::clicked, this, [this] { Guard([&] { Stop(); }); });
    connect(Close, &QToolButton::clicked, this, [this] {
        Guard([&] {
            Stop();
            // Focus is moved before the panel is hidden, as Qt would otherwise pick the next
            // widget itself. If the focus is elsewhere it is left there.
            if (FPanel->isAncestorOf(QApplication::focusWidget()) && FFileFrame) FFileFrame->FocusDocument();
            FPanel->setVisible(false);
        });
    });
    // The list reports Escape through its own signal; this shortcut serves the panel's other
    // widgets, and its context keeps it from acting outside the panel.
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), FPanel);
    Escape->setContext(Qt::WidgetWithChildrenShortcut);
    Bind(Escape, &QShortcut::activated, this, &TFindInFiles::PanelEscape);
    return FPanel;
}

TMatchList* TFindInFiles::List()
{
    // Called for its effect: FList is null until the panel has been built.
    Panel();
    return FList;
}

std::string TFindInFiles::DocumentFolder() const
{
    if (FFileFrame && !FFileFrame->FileName().empty()) {
        const std::string& Path = FFileFrame->FilePath();
        const size_t Slash = Path.rfind('/');
        // "/site/a.htm" gives "/site", and "/a.htm" gives "/" rather than an empty string. A path
        // without a slash, like a document without a name, falls through to the current directory.
        if (Slash != std::string::npos) return Slash == 0 ? std::string("/") : Path.substr(0, Slash);
    }
    return CurrentDirectory();
}

void TFindInFiles::ActionExecute()
{
    Form()->Execute(FFileFrame ? FFileFrame->SearchSeed() : std::string(), DocumentFolder());
}

void TFindInFiles::FormFind(TFindInFilesForm* Sender)
{
    // Must come first, because it builds the panel and with it FList. If the pattern does not
    // compile it throws, and the focus stays where it was.
    Start(Sender->Options(), Sender->Query());
    FWindow->activateWindow();
    FList->setFocus();
}

void TFindInFiles::Start(const TSearchOptions& Options, const TFileSearchQuery& Query)
{
    if (Options.Text.empty()) return;
    TMemoSearch Search;
    Search.Pattern = Options.Text;
    Search.MatchCase = Options.MatchCase;
    Search.WholeWord = Options.WholeWord;
    Search.RegularExpression = Options.RegularExpression;
    // Compiled here, so that a pattern that does not compile is told now.
    auto Searcher = std::make_unique<TSearcher>(Search);
    // The old search is stopped only now that the new pattern has compiled, so a mistyped
    // expression leaves it and its matches alone.
    Stop();
    auto Job = std::make_shared<TJob>();
    Job->Searcher = std::move(Searcher);
    Job->Query = Query;
    FJob = Job;
    // Emptied together with FList below: row N of the list is FMatches[N], and OpenMatch depends
    // on it.
    FMatches.clear();
    // A Stop before the first batch then sums up zero counts, not those of the search before.
    FLast = TFileSearchBatch();
    Panel()->setVisible(true);
    FList->Clear();
    FStopButton->setEnabled(true);
    FStatus->setText(QStringLiteral("Searching %1 ...").arg(Decoded(Query.Folder)));
    // The thread keeps its job, and the owner's cell, as long as it runs:
    // it may outlive this object, which it then leaves alone.
    std::thread([Job, Owner = FOwner] {
        SearchFiles(Job->Query, *Job->Searcher, Job->Stop, [&](TFileSearchBatch&& B) {
            // The posted lambda can pass a shared batch on to be changed, and copying the lambda
            // does not copy the matches.
            auto Shared = std::make_shared<TFileSearchBatch>(std::move(B));
            std::lock_guard<std::mutex> Hold(Owner->Lock);
            // Posted while the object cannot go; a call posted to an
            // object that goes before it runs is dropped with it.
            if (TFindInFiles* To = Owner->To)
                QMetaObject::invokeMethod(
                    To, [To, Job, Shared] { Guard([&] { To->Batch(Job, *Shared); }); }, Qt::QueuedConnection);
        });
    }).detach();
}

void TFindInFiles::Stop()
{
    // Without a running search nothing happens, so Start and the Close button can call this
    // without asking first.
    if (!FJob) return;
    FJob->Stop = true;
    // The thread may still run for a while, but its batches, even those already posted, no longer
    // match FJob and are dropped. Matches listed so far stay.
    FJob.reset();
    FStopButton->setEnabled(false);
    ShowSummary(FLast, true);
    // No last batch will get through for this job, so listeners are told here that it is over.
    Q_EMIT OnBatch(this, true);
}

void TFindInFiles::Batch(const std::shared_ptr<TJob>& Job, TFileSearchBatch& B)
{
    // Drops batches of a search that was stopped or replaced. The posted call holds its job alive,
    // so a newer job cannot have the same address and be mistaken for it.
    if (Job != FJob) return;
    std::vector<TMatchRow> Rows;
    Rows.reserve(B.Matches.size());
    // The rows are made before the matches are moved away in the next statement.
    for (const TFileMatch& M : B.Matches) Rows.push_back(RowOf(M));
    FMatches.insert(FMatches.end(), std::make_move_iterator(B.Matches.begin()),
                    std::make_move_iterator(B.Matches.end()));
    // Emptied before the copy into FLast, which needs only the counts and flags.
    B.Matches.clear();
    const bool First = FList->RowCount() == 0;
    FList->AppendRows(std::move(Rows));
    // The first row is selected once, when the first matches arrive and the list has the focus;
    // later batches leave the user's choice alone.
    if (First && FList->RowCount() > 0 && FList->hasFocus()) FList->SetCurrentRow(0);
    FLast = B;
    if (B.Done) {
        // The job is dropped before the signal goes out, so a listener that calls Stop does not
        // end the same search twice.
        FJob.reset();
        FStopButton->setEnabled(false);
        ShowSummary(B, false);
    } else {
        FStatus->setText(QStringLiteral("Searching: %1 so far").arg(Counted(FMatches.size(), "match", "matches")));
    }
    Q_EMIT OnBatch(this, B.Done);
}

void TFindInFiles::ShowSummary(const TFileSearchBatch& B, bool Stopped)
{
    const TFileSearchCount& C = B.Count;
    // For 12 matches in 3 of 40 files the text becomes "12 matches in 3 files (40 files
    // searched)".
    QString Found = FMatches.empty() ? QStringLiteral("No matches")
                                     : Counted(FMatches.size(), "match", "matches") + QStringLiteral(" in ") +
                                           Counted(C.Matched, "file", "files");
    Found += QStringLiteral(" (%1 searched)").arg(Counted(C.Files, "file", "files"));
    QString Status = Found;
    // One prefix at most: a problem goes before the limit on matches, and that before a stop by
    // the user.
    if (!B.Problem.empty())
        Status = QString::fromStdString(B.Problem) + QStringLiteral(": ") + Found;
    else if (B.Capped)
        Status = QStringLiteral("Stopped at %1: ").arg(Counted(FMatches.size(), "match", "matches")) + Found;
    else if (Stopped)
        Status = QStringLiteral("Stopped: ") + Found;
    FStatus->setText(Status);
    // Only kinds that occurred are named, for example "Skipped: 1 binary file, 2 too large". This
    // goes to the list's summary alone, and the status label stays short.
    QStringList Skipped;
    if (C.Binary) Skipped << Counted(C.Binary, "binary file", "binary files");
    if (C.TooLarge) Skipped << QStringLiteral("%1 too large").arg(C.TooLarge);
    if (C.Unreadable) Skipped << Counted(C.Unreadable, "file that cannot be read", "files that cannot be read");
    if (C.Folders) Skipped << Counted(C.Folders, "folder that cannot be read", "folders that cannot be read");
    FList->SetSummary(Skipped.isEmpty() ? Status : Status + QStringLiteral(". Skipped: ") + Skipped.join(", "));
}

void TFindInFiles::PanelEscape()
{
    // The first Escape ends a running search and stays in the panel; the next returns to the
    // document.
    if (FJob) {
        Stop();
        return;
    }
    if (FFileFrame) FFileFrame->FocusDocument();
}

bool TFindInFiles::IsThisDocument(const std::string& Path) const
{
    if (!FFileFrame || FFileFrame->FileName().empty()) return false;
    struct stat A {
    }, B{};
    // Compares device and inode rather than the paths, so a file reached through a link or another
    // spelling is still recognized. If either file cannot be examined the answer is no, and the
    // match opens elsewhere.
    return ::stat(Path.c_str(), &A) == 0 && ::stat(FFileFrame->FilePath().c_str(), &B) == 0 && A.st_dev == B.st_dev &&
           A.st_ino == B.st_ino;
}

void TFindInFiles::OpenMatch(int Row)
{
    // A row outside the stored matches is ignored.
    if (Row < 0 || size_t(Row) >= FMatches.size()) return;
    const TFileMatch& M = FMatches[size_t(Row)];
    // The open document moves to the match's full range. For another file, FShowInOther is tried
    // first if it is set, and a new process starts only when it returns false; both get just the
    // starting position.
    if (IsThisDocument(M.Path))
        FFileFrame->GoToMatch(M.Line, M.Column, M.EndLine, M.EndColumn);
    else if (!FShowInOther || !FShowInOther(M.Path, M.Line, M.Column))
        OpenElsewhere(M.Path, M.Line, M.Column);
}

std::vector<std::string> TFindInFiles::WindowArguments(const std::string& Path, int Line, int Column)
{
    // The name after "--", whatever it begins with.
    return {"--goto=" + std::to_string(Line) + ':' + std::to_string(Column), "--", Path};
}

void TFindInFiles::OpenElsewhere(const std::string& Path, int Line, int Column)
{
    // Another process of this program, as File > New window starts, with
    // the file: the name is handed on as its bytes, through no shell.
    StartWindowProcess(WindowArguments(Path, Line, Column));
}

} // namespace Orvane

// Edit > Find in files: a box that asks what to look for and where, a
// search through the folder's files on a thread of its own, and a panel
// under the frame that lists the matches as they are found. Return on a
// match shows it: in this window when it is in this document, else in a
// window of its own.
#pragma once

#include "frames/FFrame.h"
#include "frames/search/FileSearch.h"

#include <QDialog>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Orvane {

class TMatchList;

// What the box asks: the text or the expression, with the Find box's
// options, and the folder and the files' names.
class TFindInFilesForm : public QDialog {
    Q_OBJECT

public:
    explicit TFindInFilesForm(QWidget* Owner);

    // Shows the box in front with the focus in "Find what"; Seed, when not
    // empty, is put there first, and Folder in "In folder".
    void Execute(const std::string& Seed, const std::string& Folder);
    TSearchOptions Options() const;
    TFileSearchQuery Query() const;

    QLineEdit* FindEdit;
    QCheckBox* MatchCaseCheck;
    QCheckBox* WholeWordCheck;
    QCheckBox* ExpressionCheck;
    QLineEdit* FolderEdit;
    QPushButton* BrowseButton;
    QCheckBox* SubfoldersCheck;
    QLineEdit* FilesEdit;
    QPushButton* FindButton;

Q_SIGNALS:
    void OnFind(Orvane::TFindInFilesForm* Sender);

private:
    void BrowseButtonClick();
    // The folder as bytes, as given (a name that is not UTF-8 is kept as
    // it is while the text shown for it is not changed).
    std::string FFolder;
};

class TFindInFiles : public QObject {
    Q_OBJECT

public:
    // Finds the Edit menu and the window's client area by their names.
    explicit TFindInFiles(QWidget* Window);
    ~TFindInFiles() override;

    void Attach(TFileFrame* Frame);

    QAction* Action() const { return FAction; }
    // Made when first needed.
    TFindInFilesForm* Form();
    QWidget* Panel();
    TMatchList* List();

    // Starts a search, ending one under way; ESearchError for a pattern
    // that does not compile.
    void Start(const TSearchOptions& Options, const TFileSearchQuery& Query);
    // Ends the search under way: what it found stays listed.
    void Stop();
    bool Searching() const { return FJob != nullptr; }
    const std::vector<TFileMatch>& Matches() const { return FMatches; }
    // Shows the match as Return on its row does.
    void OpenMatch(int Row);
    // What shows a match in another window of the program that has its
    // file (true: it did), before one is started for it.
    using TShowInOther = std::function<bool(const std::string& Path, int Line, int Column)>;
    void SetShowInOther(TShowInOther Show) { FShowInOther = std::move(Show); }

    // The program's arguments for a window of its own that opens Path at
    // the place.
    static std::vector<std::string> WindowArguments(const std::string& Path, int Line, int Column);

Q_SIGNALS:
    // A batch of matches was listed; Done: the search is over.
    void OnBatch(Orvane::TFindInFiles* Sender, bool Done);

private:
    struct TJob;
    struct TOwner;
    void ActionExecute();
    void FormFind(Orvane::TFindInFilesForm* Sender);
    void Batch(const std::shared_ptr<TJob>& Job, TFileSearchBatch& B);
    void PanelEscape();
    void ShowSummary(const TFileSearchBatch& B, bool Stopped);
    // Opens the file at the place in another window.
    void OpenElsewhere(const std::string& Path, int Line, int Column);
    bool IsThisDocument(const std::string& Path) const;
    std::string DocumentFolder() const;

    QWidget* FWindow;
    QAction* FAction = nullptr;
    TFileFrame* FFileFrame = nullptr;
    TFindInFilesForm* FForm = nullptr;
    QWidget* FPanel = nullptr;
    QLabel* FStatus = nullptr;
    QPushButton* FStopButton = nullptr;
    TMatchList* FList = nullptr;
    std::vector<TFileMatch> FMatches;
    std::shared_ptr<TJob> FJob;
    std::shared_ptr<TOwner> FOwner;
    TFileSearchBatch FLast; // the counts as the last batch told them
    TShowInOther FShowInOther;
};

} // namespace Orvane

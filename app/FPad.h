// The pad: the program's main window around one document frame. It owns the
// menu, the tool bar, the file dialogs and the status bar, turns each file
// command into calls of the frame's operations, asks before unsaved changes
// are dropped, and keeps caption, commands and status bar in step with the
// frame. It knows the frame only through the frame contract.
#pragma once

#include "app/FrameKinds.h"
#include "frames/FFrame.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QSessionManager;

namespace Orvane {

class TFileDialog;
class TFindForm;
class TGoToLineForm;
class TEncodingMenus;
class TOutlinePanel;
class TFindInFiles;
class TLineBreakMenu;
class TLivePageChoices;
class TProblemsPanel;
class TSpellingCommands;
class TRecentFiles;
class TOtherWindows;
class TViewChoices;
class TWritingMenus;
struct TFramePadForm;

class TFramePad : public QMainWindow {
    Q_OBJECT

public:
    explicit TFramePad(QWidget* Owner = nullptr);
    ~TFramePad() override;

    // Puts Frame into the window, hears its changes, opens DocumentName (the
    // command line's first argument, bytes as given) or else starts a new
    // document, and shows the window. A document of another kind than the
    // frame's is opened in a frame of its kind, which takes the frame's
    // place (FrameKinds.h).
    void AttachFrame(TFileFrame* Frame, const std::string& DocumentName);
    // The frame that holds the document now.
    TFileFrame* FileFrame() const { return FFileFrame; }

    void OpenDocument(const std::string& Name);
    // Writes the document under Name, unless that would overwrite a file
    // that another program changed, or one the document never came from,
    // and the user says No; returns whether it was written. ReplaceAsked:
    // the Save dialog has asked about replacing the file already.
    bool SaveDocument(const std::string& Name, bool ReplaceAsked = false);
    // Whether the document may be replaced or dropped; asks "Save changes?"
    // while it is modified.
    bool QuerySave();
    void UpdateCaption();

    // The caption as set, before the window system sees it.
    const QString& Caption() const { return FCaption; }

    // The form's components, for the tests that drive them.
    TFramePadForm* Form() const { return ui.get(); }

    void NewActionExecute();
    void OpenActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void CloseActionExecute();
    void ReloadActionExecute();
    void ExitActionExecute();
    void AboutActionExecute();

    void NewWindowActionExecute();
    void PrintActionExecute();

protected:
    bool event(QEvent* E) override;
    void closeEvent(QCloseEvent* E) override;

private:
    void FormCreate();
    // The frame's signals heard, and the window's concerns told of it.
    void ConnectFrame(TFileFrame* Frame);
    // A frame for a document of Kind, with the View choices of the one
    // shown, not shown yet.
    std::unique_ptr<TFileFrame> FrameFor(TDocumentKind Kind);
    // Frame, which holds its document, takes the place of the one shown;
    // the old one goes once the event that asked for it is over.
    void ReplaceFrame(std::unique_ptr<TFileFrame> Frame);
    // After a save under the name of another kind: the file saved is opened
    // as its kind, in the encoding it was saved in, at the caret's line.
    void ReopenAsItsKind();
    void FormCloseQuery(bool& CanClose);
    void FrameModifiedChange(Orvane::TFileFrame* Sender);
    void FrameDiskChange(Orvane::TFileFrame* Sender);
    void FrameNotice(Orvane::TFileFrame* Sender, const QString& Text);
    void AppHint(QObject* Sender);
    void SessionCommitData(QSessionManager& Manager);
    void SetCaption(const QString& Caption);
    bool SaveCurrentDocument();
    // Asks about a change that another program made to the document's
    // file, while the window is active and no other box is up.
    void CheckDisk();
    // Tells where copies that an interrupted save kept of the file just
    // loaded are.
    void TellKeptCopies();
    // A file dropped on the window opens as Open opens it, after "Save
    // changes?".
    void OpenDroppedFile(const std::string& Name);
    friend class TDropToOpen;

    // The Edit menu (FPadEdit.cpp).
    void BindEditing();
    void FrameEditStateChange(Orvane::TFileFrame* Sender);
    void EditMenuAboutToShow();
    void FindFormFindNext(Orvane::TFindForm* Sender);
    void FindFormReplace(Orvane::TFindForm* Sender);
    void FindFormRejected();
    void FindFormReplaceAll(Orvane::TFindForm* Sender);
    void GoToLineFormOk(Orvane::TGoToLineForm* Sender);
    void UpdateEditActions();
    void ShowFindForm(bool Replace);
    void ShowGoToLineForm();
    // Find next (Forward) or Find previous: the last search again.
    void FindAgain(bool Forward);
    void Search(bool Forward);
    // The file's encoding and line breaks, and whether it can be printed.
    void FrameFormatChange(Orvane::TFileFrame* Sender);
    // The document's file first in the list of files last opened or saved.
    void NoteRecent();
    // The desktop's second keys for Close, Save as and Exit.
    void CloseKeyExecute();
    void SaveAsKeyExecute();
    void ExitKeyExecute();

    std::unique_ptr<TFramePadForm> ui;
    TRecentFiles* FRecentFiles = nullptr;
    TEncodingMenus* FEncodingMenus = nullptr;
    TProblemsPanel* FProblemsPanel = nullptr;
    TOutlinePanel* FOutlinePanel = nullptr;
    TFindInFiles* FFindInFiles = nullptr;
    TLineBreakMenu* FLineBreakMenu = nullptr;
    TSpellingCommands* FSpellingCommands = nullptr;
    TLivePageChoices* FLivePageChoices = nullptr;
    TViewChoices* FViewChoices = nullptr;
    TOtherWindows* FOtherWindows = nullptr;
    TWritingMenus* FWritingMenus = nullptr;
    TFileFrame* FFileFrame = nullptr;
    QString FAppTitle;
    QString FCaption;
    // What Find next and Find previous look for: the last search made.
    TSearchOptions FLastSearch;
    bool FAsking = false;
};

} // namespace Orvane

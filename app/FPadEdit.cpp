// The pad's Edit menu: each command goes to the frame, and the commands'
// states follow what the frame can do at the moment.
#include "app/FPad.h"

#include "app/Commands.h"
#include "app/FPadForm.h"
#include "app/FindForm.h"
#include "app/OtherWindows.h"
#include "platform/application/Application.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StatusBar.h"
#include "ui_FindForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>

#include <utility>

namespace Orvane {

// The lambdas read FFileFrame when a command runs, not here, so a frame that takes another's place
// is served without binding again. A frame must be attached by the time a command fires: the
// handlers use it without a test.
void TFramePad::BindEditing()
{
    ui->RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Each item and what it does, rather than a handler of its own each.
    const std::pair<QAction*, TEditCommand> Edits[] = {
        {ui->UndoAction, TEditCommand::Undo},
        {ui->RedoAction, TEditCommand::Redo},
        {ui->CutAction, TEditCommand::Cut},
        {ui->CopyAction, TEditCommand::Copy},
        {ui->PasteAction, TEditCommand::Paste},
        {ui->DeleteAction, TEditCommand::Delete},
        {ui->SelectAllAction, TEditCommand::SelectAll},
    };
    // Command = Command copies the value into the lambda, which outlives both the loop and the
    // table.
    for (const auto& [Action, Command] : Edits)
        BindCommand(Action, this, [this, Command = Command] { FFileFrame->Edit(Command); });
    const std::pair<QAction*, TMarkupCommand> Markups[] = {
        {ui->GoToMatchingTagAction, TMarkupCommand::GoToMatchingTag},
        {ui->SelectElementAction, TMarkupCommand::SelectElement},
    };
    for (const auto& [Action, Command] : Markups)
        BindCommand(Action, this, [this, Command = Command] { FFileFrame->Markup(Command); });
    BindCommand(ui->FindAction, this, [this] { ShowFindForm(false); });
    BindCommand(ui->ReplaceAction, this, [this] { ShowFindForm(true); });
    BindCommand(ui->FindNextAction, this, [this] { FindAgain(true); });
    BindCommand(ui->FindPreviousAction, this, [this] { FindAgain(false); });
    BindCommand(ui->GoToLineAction, this, [this] { ShowGoToLineForm(); });
    Bind(ui->EditMenu, &QMenu::aboutToShow, this, &TFramePad::EditMenuAboutToShow);
    // The first states are set here, when no frame may be attached yet.
    UpdateEditActions();
}

// ---------------------------------------------------------------- states

void TFramePad::UpdateEditActions()
{
    // The state is asked for once, so that everything below agrees on one moment. Without a frame
    // a default TEditState stands in.
    const TEditState S = FFileFrame ? FFileFrame->EditState() : TEditState();
    const std::pair<QAction*, bool> States[] = {
        {ui->UndoAction, S.CanUndo},           {ui->RedoAction, S.CanRedo},       {ui->CutAction, S.CanCut},
        {ui->CopyAction, S.CanCopy},           {ui->PasteAction, S.CanPaste},     {ui->DeleteAction, S.CanDelete},
        {ui->SelectAllAction, S.CanSelectAll}, {ui->FindAction, S.CanFind},       {ui->FindNextAction, S.CanFind},
        {ui->FindPreviousAction, S.CanFind},   {ui->ReplaceAction, S.CanReplace}, {ui->GoToLineAction, S.CanGoToLine},
        {ui->ZoomInAction, S.CanZoom},         {ui->ZoomOutAction, S.CanZoom},    {ui->NormalSizeAction, S.CanZoom},
    };
    // A disabled action ignores its shortcut too, so this also decides whether the keys work.
    for (auto [Action, Enabled] : States) Action->setEnabled(Enabled);
    ui->GoToMatchingTagAction->setEnabled(S.CanMatchTags);
    ui->SelectElementAction->setEnabled(S.CanMatchTags);
    // Tested because the pointer starts out null and this method may run before it is set.
    if (FOtherWindows) FOtherWindows->OpenLinkedFileAction()->setEnabled(S.CanOpenLink);
    ui->StatusBar->SetPanelText(CaretPanel,
                                S.Line > 0 ? QStringLiteral("Ln %1, Col %2").arg(S.Line).arg(S.Column) : QString());
    // Only a page that can be searched but not changed takes the text choices away. With both
    // flags false the result is true, so the box keeps them while nothing can be searched.
    if (ui->FindForm) ui->FindForm->SetTextShown(S.CanReplace || !S.CanFind);
    // Rejecting closes the box when there are no lines to go to; the pointer stays, and
    // ShowGoToLineForm uses the same box again.
    if (ui->GoToLineForm && !S.CanGoToLine) ui->GoToLineForm->reject();
}

void TFramePad::FrameEditStateChange(TFileFrame*)
{
    UpdateEditActions();
}

void TFramePad::EditMenuAboutToShow()
{
    // The frame's answer has to be put back first: the clipboard test below can only turn Paste
    // off, so without this an empty clipboard at one opening would leave it off at the next.
    UpdateEditActions();
    // The clipboard is asked only here: on some systems asking means a
    // round trip to the program that owns it.
    if (ui->PasteAction->isEnabled()) {
        // The clipboard may give no data object at all, hence the null test in the next line.
        const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
        ui->PasteAction->setEnabled(Data && Data->hasText());
    }
}

// ---------------------------------------------------------------- Edit

void TFramePad::ShowFindForm(bool Replace)
{
    // The box is made once and kept, with the window as its parent. The connections belong in this
    // branch, since making them at every showing would run each handler several times.
    if (!ui->FindForm) {
        ui->FindForm = new TFindForm(this);
        ui->FindForm->setObjectName(QStringLiteral("FindForm"));
        // F3 and Shift+F3 work from the box too.
        ui->FindForm->addAction(ui->FindNextAction);
        ui->FindForm->addAction(ui->FindPreviousAction);
        Bind(ui->FindForm, &TFindForm::OnFindNext, this, &TFramePad::FindFormFindNext);
        Bind(ui->FindForm, &TFindForm::OnReplace, this, &TFramePad::FindFormReplace);
        Bind(ui->FindForm, &TFindForm::OnReplaceAll, this, &TFramePad::FindFormReplaceAll);
        // Escape or Cancel in the box ends a search still under way.
        Bind(ui->FindForm, &QDialog::rejected, this, &TFramePad::FindFormRejected);
    }
    const TEditState S = FFileFrame->EditState();
    ui->FindForm->SetTextShown(S.CanReplace);
    ui->FindForm->Execute(Replace, FFileFrame->SearchSeed());
}

void TFramePad::Search(bool Forward)
{
    // The result comes through a callback, and FLastSearch may hold another search by then. The
    // copy keeps the message naming the text this search looked for.
    const TSearchOptions Options = FLastSearch;
    FFileFrame->FindText(Options, Forward, [Options](bool Found) {
        if (!Found)
            Guard([&] { ShowMessage(QStringLiteral("Cannot find \"%1\"").arg(QString::fromStdString(Options.Text))); });
    });
}

void TFramePad::FindAgain(bool Forward)
{
    // F3 in the box looks for what the box holds now.
    if (ui->FindForm && ui->FindForm->isActiveWindow()) FLastSearch = ui->FindForm->Options();
    // With nothing to search for, the box is opened instead, in its Find form. That also happens
    // when F3 is pressed in the box while its field is empty.
    if (FLastSearch.Text.empty())
        ShowFindForm(false);
    else
        Search(Forward);
}

void TFramePad::FindFormFindNext(TFindForm* Sender)
{
    // Stored even when the text is empty, so a later Find next opens the box rather than repeating
    // an older search.
    FLastSearch = Sender->Options();
    if (!FLastSearch.Text.empty()) Search(true);
}

void TFramePad::FindFormRejected()
{
    // The box can be closed while no frame is attached.
    if (FFileFrame) FFileFrame->CancelSearch();
}

void TFramePad::FindFormReplace(TFindForm* Sender)
{
    FLastSearch = Sender->Options();
    if (FLastSearch.Text.empty()) return;
    // Each click replaces and then looks forward with the same options, so the user can go on from
    // match to match. When no further match is found, Search tells so.
    FFileFrame->ReplaceText(FLastSearch, Sender->ReplaceWith());
    Search(true);
}

void TFramePad::FindFormReplaceAll(TFindForm* Sender)
{
    FLastSearch = Sender->Options();
    if (FLastSearch.Text.empty()) return;
    // The count is known only when the frame calls back; until then the panel keeps its text.
    FFileFrame->ReplaceAllText(FLastSearch, Sender->ReplaceWith(), [this](int Count) {
        ui->StatusBar->SetPanelText(HintPanel, QStringLiteral("%1 replaced").arg(Count));
    });
}

void TFramePad::ShowGoToLineForm()
{
    if (!ui->GoToLineForm) {
        ui->GoToLineForm = new TGoToLineForm(this);
        ui->GoToLineForm->setObjectName(QStringLiteral("GoToLineForm"));
        Bind(ui->GoToLineForm, &TGoToLineForm::OnOk, this, &TFramePad::GoToLineFormOk);
    }
    // The caret's line is read at each showing, so the box never starts from the line of an
    // earlier one.
    ui->GoToLineForm->Execute(FFileFrame->EditState().Line);
}

void TFramePad::GoToLineFormOk(TGoToLineForm* Sender)
{
    const int Line = Sender->Line();
    // Valid lines run from 1 to LineCount: of 40 lines, 40 passes and 41 is refused. Line() gives
    // 0 for text that is no number, so that gets the same message. The return leaves the box open
    // for another try.
    if (Line < 1 || Line > FFileFrame->LineCount()) {
        ShowMessage(QStringLiteral("The line number is beyond the total number of lines"));
        return;
    }
    Sender->accept();
    FFileFrame->GoToLine(Line);
}

} // namespace Orvane

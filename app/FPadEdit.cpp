// The pad's Edit menu and its View choices: each command goes to the frame,
// and the commands' states follow what the frame can do at the moment.
#include "app/FPad.h"

#include "app/FPadForm.h"
#include "app/FindForm.h"
#include "platform/application/Application.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StatusBar.h"
#include "ui_FindForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QSettings>

#include <utility>

namespace Orvane {

namespace {

const char* const ColouringHint = "Colour the HTML with its CSS and JavaScript";
const char* const TooLargeHint = "Syntax colouring is off: the document is larger than 16 MB";
const char* const LongLineHint = "Syntax colouring is off: the document has a line longer than 100 kB";

// The View choices are the only thing the program keeps between runs, in
// the user's configuration folder ($XDG_CONFIG_HOME/Orvane/Orvane.conf).
QSettings ViewSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

// The live page's places as the configuration names them.
const std::pair<TLiveLayout, const char*> LiveLayoutNames[] = {
    {TLiveLayout::Off, "off"}, {TLiveLayout::Beside, "beside"}, {TLiveLayout::Below, "below"}};

bool ReadBool(const QSettings& S, const char* Key, bool Default)
{
    const QVariant V = S.value(QLatin1String(Key));
    if (!V.isValid()) return Default;
    const QString T = V.toString().trimmed().toLower();
    if (T == QLatin1String("true") || T == QLatin1String("1")) return true;
    if (T == QLatin1String("false") || T == QLatin1String("0")) return false;
    return Default; // anything else another program left there
}

int ReadInt(const QSettings& S, const char* Key)
{
    bool Ok = false;
    const int V = S.value(QLatin1String(Key)).toString().toInt(&Ok);
    return Ok ? V : 0; // the frame keeps it within its range
}

} // namespace

void TFramePad::BindEditing()
{
    ui->RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ui->ZoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Bind(ui->UndoAction, &QAction::triggered, this, &TFramePad::UndoActionExecute);
    Bind(ui->RedoAction, &QAction::triggered, this, &TFramePad::RedoActionExecute);
    Bind(ui->CutAction, &QAction::triggered, this, &TFramePad::CutActionExecute);
    Bind(ui->CopyAction, &QAction::triggered, this, &TFramePad::CopyActionExecute);
    Bind(ui->PasteAction, &QAction::triggered, this, &TFramePad::PasteActionExecute);
    Bind(ui->DeleteAction, &QAction::triggered, this, &TFramePad::DeleteActionExecute);
    Bind(ui->SelectAllAction, &QAction::triggered, this, &TFramePad::SelectAllActionExecute);
    Bind(ui->FindAction, &QAction::triggered, this, &TFramePad::FindActionExecute);
    Bind(ui->FindNextAction, &QAction::triggered, this, &TFramePad::FindNextActionExecute);
    Bind(ui->FindPreviousAction, &QAction::triggered, this, &TFramePad::FindPreviousActionExecute);
    Bind(ui->ReplaceAction, &QAction::triggered, this, &TFramePad::ReplaceActionExecute);
    Bind(ui->GoToLineAction, &QAction::triggered, this, &TFramePad::GoToLineActionExecute);
    Bind(ui->GoToMatchingTagAction, &QAction::triggered, this, &TFramePad::GoToMatchingTagActionExecute);
    Bind(ui->SelectElementAction, &QAction::triggered, this, &TFramePad::SelectElementActionExecute);
    Bind(ui->ColouringAction, &QAction::triggered, this, &TFramePad::ColouringActionExecute);
    Bind(ui->LineNumbersAction, &QAction::triggered, this, &TFramePad::LineNumbersActionExecute);
    Bind(ui->WordWrapAction, &QAction::triggered, this, &TFramePad::WordWrapActionExecute);
    Bind(ui->CloseTagsAction, &QAction::triggered, this, &TFramePad::CloseTagsActionExecute);
    Bind(ui->SuggestAction, &QAction::triggered, this, &TFramePad::SuggestActionExecute);
    Bind(ui->FoldAction, &QAction::triggered, this, &TFramePad::FoldActionExecute);
    Bind(ui->TabIndentsAction, &QAction::triggered, this, &TFramePad::TabIndentsActionExecute);
    Bind(ui->ZoomInAction, &QAction::triggered, this, &TFramePad::ZoomInActionExecute);
    Bind(ui->ZoomOutAction, &QAction::triggered, this, &TFramePad::ZoomOutActionExecute);
    Bind(ui->NormalSizeAction, &QAction::triggered, this, &TFramePad::NormalSizeActionExecute);
    Bind(ui->EditMenu, &QMenu::aboutToShow, this, &TFramePad::EditMenuAboutToShow);
    UpdateEditActions();
}

// ---------------------------------------------------------------- states

void TFramePad::UpdateEditActions()
{
    const TEditState S = FFileFrame ? FFileFrame->EditState() : TEditState();
    const std::pair<QAction*, bool> States[] = {
        {ui->UndoAction, S.CanUndo},           {ui->RedoAction, S.CanRedo},       {ui->CutAction, S.CanCut},
        {ui->CopyAction, S.CanCopy},           {ui->PasteAction, S.CanPaste},     {ui->DeleteAction, S.CanDelete},
        {ui->SelectAllAction, S.CanSelectAll}, {ui->FindAction, S.CanFind},       {ui->FindNextAction, S.CanFind},
        {ui->FindPreviousAction, S.CanFind},   {ui->ReplaceAction, S.CanReplace}, {ui->GoToLineAction, S.CanGoToLine},
        {ui->ZoomInAction, S.CanZoom},         {ui->ZoomOutAction, S.CanZoom},    {ui->NormalSizeAction, S.CanZoom},
    };
    for (auto [Action, Enabled] : States) Action->setEnabled(Enabled);
    ui->GoToMatchingTagAction->setEnabled(S.CanMatchTags);
    ui->SelectElementAction->setEnabled(S.CanMatchTags);
    ui->StatusBar->SetPanelText(CaretPanel,
                                S.Line > 0 ? QStringLiteral("Ln %1, Col %2").arg(S.Line).arg(S.Column) : QString());
    if (ui->FindForm) ui->FindForm->SetTextShown(S.CanReplace || !S.CanFind);
    if (ui->GoToLineForm && !S.CanGoToLine) ui->GoToLineForm->reject();
}

void TFramePad::UpdateViewActions()
{
    const TViewOptions O = FFileFrame ? FFileFrame->ViewOptions() : TViewOptions();
    const TColouring C = FFileFrame ? FFileFrame->Colouring() : TColouring::Off;
    ui->ColouringAction->setChecked(C == TColouring::Shown);
    ui->ColouringAction->setStatusTip(QLatin1String(C == TColouring::TooLarge   ? TooLargeHint
                                                    : C == TColouring::LongLine ? LongLineHint
                                                                                : ColouringHint));
    ui->LineNumbersAction->setChecked(O.LineNumbers);
    ui->WordWrapAction->setChecked(O.WordWrap);
    ui->CloseTagsAction->setChecked(O.CloseTags);
    ui->SuggestAction->setChecked(O.SuggestAsYouType);
    ui->FoldAction->setChecked(O.FoldElements);
    ui->TabIndentsAction->setChecked(O.TabIndents);
    UpdateLiveActions();
}

void TFramePad::FrameEditStateChange(TFileFrame*)
{
    UpdateEditActions();
}

void TFramePad::FrameViewChange(TFileFrame*)
{
    UpdateViewActions();
    WriteViewOptions(FFileFrame->ViewOptions());
}

void TFramePad::EditMenuAboutToShow()
{
    UpdateEditActions();
    // The clipboard is asked only here: on some systems asking means a
    // round trip to the program that owns it.
    if (ui->PasteAction->isEnabled()) {
        const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
        ui->PasteAction->setEnabled(Data && Data->hasText());
    }
}

// ---------------------------------------------------------------- Edit

void TFramePad::UndoActionExecute()
{
    FFileFrame->Edit(TEditCommand::Undo);
}

void TFramePad::RedoActionExecute()
{
    FFileFrame->Edit(TEditCommand::Redo);
}

void TFramePad::CutActionExecute()
{
    FFileFrame->Edit(TEditCommand::Cut);
}

void TFramePad::CopyActionExecute()
{
    FFileFrame->Edit(TEditCommand::Copy);
}

void TFramePad::PasteActionExecute()
{
    FFileFrame->Edit(TEditCommand::Paste);
}

void TFramePad::DeleteActionExecute()
{
    FFileFrame->Edit(TEditCommand::Delete);
}

void TFramePad::SelectAllActionExecute()
{
    FFileFrame->Edit(TEditCommand::SelectAll);
}

void TFramePad::ShowFindForm(bool Replace)
{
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

void TFramePad::FindActionExecute()
{
    ShowFindForm(false);
}

void TFramePad::ReplaceActionExecute()
{
    ShowFindForm(true);
}

void TFramePad::Search(bool Forward)
{
    const TSearchOptions Options = FLastSearch;
    FFileFrame->FindText(Options, Forward, [Options](bool Found) {
        if (!Found)
            Guard([&] { ShowMessage(QStringLiteral("Cannot find \"%1\"").arg(QString::fromStdString(Options.Text))); });
    });
}

void TFramePad::FindNextActionExecute()
{
    // F3 in the box looks for what the box holds now.
    if (ui->FindForm && ui->FindForm->isActiveWindow()) FLastSearch = ui->FindForm->Options();
    if (FLastSearch.Text.empty())
        FindActionExecute();
    else
        Search(true);
}

void TFramePad::FindPreviousActionExecute()
{
    if (ui->FindForm && ui->FindForm->isActiveWindow()) FLastSearch = ui->FindForm->Options();
    if (FLastSearch.Text.empty())
        FindActionExecute();
    else
        Search(false);
}

void TFramePad::FindFormFindNext(TFindForm* Sender)
{
    FLastSearch = Sender->Options();
    if (!FLastSearch.Text.empty()) Search(true);
}

void TFramePad::FindFormRejected()
{
    if (FFileFrame) FFileFrame->CancelSearch();
}

void TFramePad::FindFormReplace(TFindForm* Sender)
{
    FLastSearch = Sender->Options();
    if (FLastSearch.Text.empty()) return;
    FFileFrame->ReplaceText(FLastSearch, Sender->ReplaceWith());
    Search(true);
}

void TFramePad::FindFormReplaceAll(TFindForm* Sender)
{
    FLastSearch = Sender->Options();
    if (FLastSearch.Text.empty()) return;
    FFileFrame->ReplaceAllText(FLastSearch, Sender->ReplaceWith(), [this](int Count) {
        ui->StatusBar->SetPanelText(HintPanel, QStringLiteral("%1 replaced").arg(Count));
    });
}

void TFramePad::GoToLineActionExecute()
{
    if (!ui->GoToLineForm) {
        ui->GoToLineForm = new TGoToLineForm(this);
        ui->GoToLineForm->setObjectName(QStringLiteral("GoToLineForm"));
        Bind(ui->GoToLineForm, &TGoToLineForm::OnOk, this, &TFramePad::GoToLineFormOk);
    }
    ui->GoToLineForm->Execute(FFileFrame->EditState().Line);
}

void TFramePad::GoToMatchingTagActionExecute()
{
    FFileFrame->Markup(TMarkupCommand::GoToMatchingTag);
}

void TFramePad::SelectElementActionExecute()
{
    FFileFrame->Markup(TMarkupCommand::SelectElement);
}

void TFramePad::GoToLineFormOk(TGoToLineForm* Sender)
{
    const int Line = Sender->Line();
    if (Line < 1 || Line > FFileFrame->LineCount()) {
        ShowMessage(QStringLiteral("The line number is beyond the total number of lines"));
        return;
    }
    Sender->accept();
    FFileFrame->GoToLine(Line);
}

// ---------------------------------------------------------------- View

void TFramePad::ChangeViewOptions(const TViewOptions& Options)
{
    FFileFrame->SetViewOptions(Options);
    UpdateViewActions();
    WriteViewOptions(FFileFrame->ViewOptions());
}

void TFramePad::SetViewOption(bool TViewOptions::*Choice, bool Value)
{
    TViewOptions O = FFileFrame->ViewOptions();
    O.*Choice = Value;
    ChangeViewOptions(O);
}

void TFramePad::ToggleViewOption(bool TViewOptions::*Choice)
{
    SetViewOption(Choice, !(FFileFrame->ViewOptions().*Choice));
}

void TFramePad::ColouringActionExecute()
{
    TViewOptions O = FFileFrame->ViewOptions();
    const TColouring C = FFileFrame->Colouring();
    // A document too large for colours stays without them; the item's hint
    // says why.
    if (C == TColouring::Shown || C == TColouring::Off) O.Colouring = C == TColouring::Off;
    ChangeViewOptions(O);
}

void TFramePad::LineNumbersActionExecute()
{
    ToggleViewOption(&TViewOptions::LineNumbers);
}

void TFramePad::WordWrapActionExecute()
{
    ToggleViewOption(&TViewOptions::WordWrap);
}

void TFramePad::CloseTagsActionExecute()
{
    ToggleViewOption(&TViewOptions::CloseTags);
}

void TFramePad::SuggestActionExecute()
{
    ToggleViewOption(&TViewOptions::SuggestAsYouType);
}

void TFramePad::FoldActionExecute()
{
    ToggleViewOption(&TViewOptions::FoldElements);
}

void TFramePad::TabIndentsActionExecute()
{
    ToggleViewOption(&TViewOptions::TabIndents);
}

void TFramePad::ZoomInActionExecute()
{
    FFileFrame->Zoom(1);
    WriteViewOptions(FFileFrame->ViewOptions());
}

void TFramePad::ZoomOutActionExecute()
{
    FFileFrame->Zoom(-1);
    WriteViewOptions(FFileFrame->ViewOptions());
}

void TFramePad::NormalSizeActionExecute()
{
    FFileFrame->Zoom(0);
    WriteViewOptions(FFileFrame->ViewOptions());
}

TViewOptions TFramePad::ReadViewOptions() const
{
    const QSettings S = ViewSettings();
    TViewOptions O;
    O.Colouring = ReadBool(S, "View/SyntaxColouring", O.Colouring);
    O.LineNumbers = ReadBool(S, "View/LineNumbers", O.LineNumbers);
    O.WordWrap = ReadBool(S, "View/WordWrap", O.WordWrap);
    O.TextZoom = ReadInt(S, "View/TextZoom");
    O.PageZoom = ReadInt(S, "View/PageZoom");
    O.CloseTags = ReadBool(S, "View/CloseTags", O.CloseTags);
    O.SuggestAsYouType = ReadBool(S, "View/SuggestAsYouType", O.SuggestAsYouType);
    O.FoldElements = ReadBool(S, "View/FoldElements", O.FoldElements);
    O.TabIndents = ReadBool(S, "View/TabIndents", O.TabIndents);
    const QString Live = S.value(QStringLiteral("View/LivePreview")).toString().trimmed().toLower();
    for (const auto& [Layout, Name] : LiveLayoutNames)
        if (Live == QLatin1String(Name)) O.LivePreview = Layout;
    const QString Follows = S.value(QStringLiteral("View/LivePreviewFollows")).toString().trimmed().toLower();
    O.LiveFollowsTyping = Follows != QLatin1String("saving");
    bool SplitRead = false;
    const int Split = S.value(QStringLiteral("View/LivePreviewSplit")).toString().toInt(&SplitRead);
    if (SplitRead && Split >= 50 && Split <= 950) O.LiveSplit = Split;
    return O;
}

void TFramePad::WriteViewOptions(const TViewOptions& Options)
{
    // Nothing is written until a choice changes: a run that changes none
    // leaves no file behind.
    if (Options == FWrittenOptions) return;
    QSettings S = ViewSettings();
    S.setValue(QStringLiteral("View/SyntaxColouring"), Options.Colouring);
    S.setValue(QStringLiteral("View/LineNumbers"), Options.LineNumbers);
    S.setValue(QStringLiteral("View/WordWrap"), Options.WordWrap);
    S.setValue(QStringLiteral("View/TextZoom"), Options.TextZoom);
    S.setValue(QStringLiteral("View/PageZoom"), Options.PageZoom);
    S.setValue(QStringLiteral("View/CloseTags"), Options.CloseTags);
    S.setValue(QStringLiteral("View/SuggestAsYouType"), Options.SuggestAsYouType);
    S.setValue(QStringLiteral("View/FoldElements"), Options.FoldElements);
    S.setValue(QStringLiteral("View/TabIndents"), Options.TabIndents);
    for (const auto& [Layout, Name] : LiveLayoutNames)
        if (Options.LivePreview == Layout) S.setValue(QStringLiteral("View/LivePreview"), QLatin1String(Name));
    S.setValue(QStringLiteral("View/LivePreviewFollows"),
               Options.LiveFollowsTyping ? QStringLiteral("typing") : QStringLiteral("saving"));
    S.setValue(QStringLiteral("View/LivePreviewSplit"), Options.LiveSplit);
    S.sync();
    FWrittenOptions = Options;
}

} // namespace Orvane

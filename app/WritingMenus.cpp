/*
 * Builds four actions for the markup commands and Tab expansion, and places them in the window's
 * Edit and View menus. The three commands go straight to the attached frame's Markup, and
 * UpdateActions enables them from its EditState. The Tab choice is handed to TViewChoices, which
 * toggles, shows and keeps it.
 */
#include "app/WritingMenus.h"

#include "app/Commands.h"
#include "app/ViewChoices.h"
#include "frames/FFrame.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"

#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace Orvane {

namespace {

// Window owns the action. The object name is not shown to the user; it lets other code find the
// action.
QAction* MakeAction(QWidget* Window, const char* Name, const char* Caption, const char* Tip)
{
    auto* Action = new QAction(QLatin1String(Caption), Window);
    Action->setObjectName(QLatin1String(Name));
    Action->setStatusTip(QLatin1String(Tip));
    Action->setToolTip(QLatin1String(Caption));
    return Action;
}

} // namespace

// Choices is used only during construction and is not kept, so it must not be null here.
TWritingMenus::TWritingMenus(QWidget* Window, TViewChoices* Choices) : QObject(Window)
{
    FExpand = MakeAction(Window, "ExpandAbbreviationAction", "Expand abbreviation",
                         "Expand the abbreviation before the caret into markup");
    FExpand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    FFormatDocument = MakeAction(Window, "FormatDocumentAction", "Format document", "Re-indent the whole document");
    FFormatDocument->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    FFormatSelection =
        MakeAction(Window, "FormatSelectionAction", "Format selection", "Re-indent the lines of the selection");
    FExpandWithTab = MakeAction(Window, "ExpandWithTabAction", "Expand abbreviations with Tab",
                                "Tab expands the abbreviation before the caret");
    FExpandWithTab->setCheckable(true);
    const std::pair<QAction*, TMarkupCommand> Commands[] = {
        {FExpand, TMarkupCommand::ExpandAbbreviation},
        {FFormatDocument, TMarkupCommand::FormatDocument},
        {FFormatSelection, TMarkupCommand::FormatSelection},
    };
    for (const auto& [Action, Command] : Commands)
        BindCommand(Action, this, [this, Command = Command] {
            // Before Attach there is no frame, and the command does nothing.
            if (FFileFrame) FFileFrame->Markup(Command);
        });
    if (auto* Edit = Window->findChild<QMenu*>(QStringLiteral("EditMenu"))) {
        Edit->addSeparator();
        Edit->addAction(FExpand);
        Edit->addAction(FFormatDocument);
        Edit->addAction(FFormatSelection);
        AutoAccelerators(Edit);
        // The menu's own items' state is asked as it opens; these too.
        Bind(Edit, &QMenu::aboutToShow, this, &TWritingMenus::UpdateActions);
    }
    if (auto* View = Window->findChild<QMenu*>(QStringLiteral("View1"))) {
        // Beside Tab indents, the other choice of what Tab does.
        const QList<QAction*> Items = View->actions();
        // The item is looked up by object name, as this class holds no pointer to it. With no
        // match At stays -1, and the new item is appended, as it is when Tab indents comes last.
        qsizetype At = -1;
        for (qsizetype I = 0; I < Items.size(); ++I)
            if (Items[I]->objectName() == QLatin1String("TabIndentsAction")) At = I;
        View->insertAction(At >= 0 && At + 1 < Items.size() ? Items[At + 1] : nullptr, FExpandWithTab);
        AutoAccelerators(View);
    }
    // Stands outside the menu lookup, so the choice is bound and kept even in a window without a
    // View1 menu.
    Choices->AddToggle(FExpandWithTab, &TViewOptions::ExpandWithTab);
    // The shortcuts come before the editor's own keys, as the form's do.
    new TShortcutPrecedence(Window, {FExpand, FFormatDocument});
    // No frame is attached yet, so this applies the state of a default TEditState.
    UpdateActions();
}

// The old frame has to be alive still, since it is disconnected here. UpdateActions then shows the
// new frame's state without waiting for its first signal.
void TWritingMenus::Attach(TFileFrame* Frame)
{
    // A frame replaced by one of another kind tells nothing more.
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnEditStateChange, this, &TWritingMenus::FrameEditStateChange);
    // A document opened or closed says so by its modified flag.
    Bind(Frame, &TFileFrame::OnModifiedChange, this, &TWritingMenus::FrameEditStateChange);
    UpdateActions();
}

void TWritingMenus::FrameEditStateChange(TFileFrame*)
{
    UpdateActions();
}

void TWritingMenus::UpdateActions()
{
    const TEditState S = FFileFrame ? FFileFrame->EditState() : TEditState();
    FExpand->setEnabled(S.CanFormat);
    FFormatDocument->setEnabled(S.CanFormat);
    // Formatting a selection asks for CanCut too: with CanFormat alone, the first two commands are
    // enabled and this one is not. FExpandWithTab is left out, being a preference that does not
    // depend on the document.
    FFormatSelection->setEnabled(S.CanFormat && S.CanCut);
}

} // namespace Orvane

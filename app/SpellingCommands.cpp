/*
 * Adds the Next misspelling command to the window's Edit menu and passes it to the attached frame
 * as a markup command. The action is enabled from the frame's edit state, looked at again when the
 * frame reports a change and when the menu opens.
 */
#include "app/SpellingCommands.h"

#include "app/Commands.h"
#include "frames/FFrame.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace Orvane {

TSpellingCommands::TSpellingCommands(QWidget* Window) : QObject(Window)
{
    // Found by object name; without such a menu no action is made, and UpdateAction allows for
    // that.
    auto* Edit = Window->findChild<QMenu*>(QStringLiteral("EditMenu"));
    if (!Edit) return;
    FNextAction = new QAction(QStringLiteral("Next misspelling"), Edit);
    FNextAction->setObjectName(QStringLiteral("NextMisspellingAction"));
    FNextAction->setShortcut(QKeySequence(Qt::Key_F7));
    FNextAction->setStatusTip(QStringLiteral("Select the next misspelled word after the caret"));
    FNextAction->setEnabled(false);
    // The frame is looked up when the command runs, so it reaches the one attached last.
    BindCommand(FNextAction, this, [this] {
        if (FFileFrame) FFileFrame->Markup(TMarkupCommand::NextMisspelling);
    });
    // Beside the other commands on the page's markup.
    const QList<QAction*> Items = Edit->actions();
    QAction* After = Window->findChild<QAction*>(QStringLiteral("SelectElementAction"));
    // When SelectElementAction is missing or last in the menu, the null position below appends the
    // new entry.
    const qsizetype At = Items.indexOf(After);
    Edit->insertAction(At >= 0 && At + 1 < Items.size() ? Items[At + 1] : nullptr, FNextAction);
    // Called after the insertion, so that the new entry is among the menu's actions.
    AutoAccelerators(Edit);
    Bind(Edit, &QMenu::aboutToShow, this, &TSpellingCommands::UpdateAction);
}

void TSpellingCommands::Attach(TFileFrame* Frame)
{
    // A frame replaced by one of another kind tells nothing more.
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnEditStateChange, this, &TSpellingCommands::FrameEditStateChange);
    // A document closed, opened or new tells its modified flag, not always
    // its editing.
    Bind(Frame, &TFileFrame::OnModifiedChange, this, &TSpellingCommands::FrameEditStateChange);
    // The new frame's state counts at once, without waiting for its first signal.
    UpdateAction();
}

void TSpellingCommands::FrameEditStateChange(TFileFrame*)
{
    UpdateAction();
}

void TSpellingCommands::UpdateAction()
{
    if (!FNextAction) return;
    FNextAction->setEnabled(FFileFrame && FFileFrame->EditState().CanMatchTags);
}

} // namespace Orvane

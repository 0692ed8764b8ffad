/*
 * Builds the Line breaks submenu of the File menu and ties its two choices to the attached frame.
 * A choice goes to the frame through SetLineBreaks; the check marks come back from the frame, read
 * on attaching and at each OnFormatChange. So the frame holds the format and the menu mirrors it.
 * Until Attach gives a frame, the submenu is disabled and both commands do nothing.
 */
#include "app/LineBreakMenu.h"

#include "app/Commands.h"
#include "frames/FFrame.h"
#include "platform/application/ActionKeys.h"

#include <QActionGroup>
#include <QMenu>

namespace Orvane {

TLineBreakMenu::TLineBreakMenu(QWidget* Window) : QObject(Window)
{
    auto* File = Window->findChild<QMenu*>(QStringLiteral("File1"));
    FMenu = new QMenu(QStringLiteral("Line breaks"), Window);
    FMenu->setObjectName(QStringLiteral("LineBreaksMenu"));
    FMenu->setAccessibleName(QStringLiteral("Line breaks"));
    FMenu->menuAction()->setStatusTip(QStringLiteral("The line breaks the document is saved with"));
    auto* Group = new QActionGroup(FMenu);
    Group->setExclusive(true);
    FCrLf = FMenu->addAction(QStringLiteral("CR LF"));
    FCrLf->setObjectName(QStringLiteral("CrLfAction"));
    FCrLf->setStatusTip(QStringLiteral("Saves the document with CR LF line breaks, as Windows has them"));
    FLf = FMenu->addAction(QStringLiteral("LF"));
    FLf->setObjectName(QStringLiteral("LfAction"));
    FLf->setStatusTip(QStringLiteral("Saves the document with LF line breaks, as Linux and macOS have them"));
    for (QAction* A : {FCrLf, FLf}) {
        A->setCheckable(true);
        Group->addAction(A);
    }
    AutoAccelerators(FMenu);
    if (File) {
        // Stays null when the encoding submenu is absent or is the last item, as the loop stops
        // one short so that Items[I + 1] exists; insertMenu then appends at the end.
        QAction* Before = nullptr;
        const QList<QAction*> Items = File->actions();
        for (qsizetype I = 0; I + 1 < Items.size(); ++I)
            if (Items[I]->menu() && Items[I]->menu()->objectName() == QLatin1String("SaveEncodingMenu"))
                Before = Items[I + 1];
        File->insertMenu(Before, FMenu);
        AutoAccelerators(File);
    }
    FMenu->menuAction()->setEnabled(false);
    BindCommand(FCrLf, this, [this] {
        if (FFileFrame) FFileFrame->SetLineBreaks(TLineBreak::CRLF);
    });
    BindCommand(FLf, this, [this] {
        if (FFileFrame) FFileFrame->SetLineBreaks(TLineBreak::LF);
    });
}

void TLineBreakMenu::Attach(TFileFrame* Frame)
{
    // A frame replaced by one of another kind tells nothing more.
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnFormatChange, this, &TLineBreakMenu::FrameFormatChange);
    FrameFormatChange(Frame);
}

// Works on the stored frame, not on the argument, so Attach has to set FFileFrame before it calls
// here.
void TLineBreakMenu::FrameFormatChange(TFileFrame*)
{
    FMenu->menuAction()->setEnabled(FFileFrame->CanSetLineBreaks());
    // Any caption other than "LF" checks CR LF.
    const bool LF = FFileFrame->LineBreakCaption() == "LF";
    FLf->setChecked(LF);
    FCrLf->setChecked(!LF);
}

} // namespace Orvane

#include "frames/HtmFrame.h"
#include "frames/outline/Outline.h"

#include "platform/application/Application.h"
#include "frames/HtmFrameLive.h"
#include "frames/problems/FrameProblems.h"
#include "frames/html/HtmlNames.h"
#include "frames/html/TagTools.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QResizeEvent>
#include <QTabBar>

namespace Orvane {

THtmFrame::THtmFrame(QWidget* Owner)
    : TTextFrame(Owner), ui(new Ui::HtmFrame), FProblems(new TFrameProblems), FLive(new THtmLive(*this, ui.get()))
{
    ui->setupUi(this);
    ui->HtmMemo->SetLexerWords([] { return Html::LexerWords(); });
    FTags = new Html::TTagTools(ui->HtmMemo);
    // Links are relative to the document's file (for a new one, the folder
    // its name points to).
    FTags->SetFolder([this] {
        const size_t Slash = FilePath().rfind('/');
        return Slash == std::string::npos ? std::string() : FilePath().substr(0, Slash + 1);
    });
    BindCode();
    BindWriting();
    Bind(ui->HtmMemo, &TMemo::Change, this, &THtmFrame::HtmMemoChange);
    Bind(ui->HtmView, &TWebBrowser::DialogsNotShown, this, &THtmFrame::HtmViewDialogsNotShown);
    // The page control runs this through the error box's guard itself.
    ui->PageControl->OnChanging = [this](QObject* Sender, bool& AllowChange) {
        PageControlChanging(Sender, AllowChange);
    };
    BindEditing();
    Bind(ui->HtmView, &TWebBrowser::ConsoleMessage, this, &THtmFrame::PageConsoleMessage);
    BindPreview();
    // The class is final: no descendant's CloseFile is passed by here.
    CloseFile();
}

THtmFrame::~THtmFrame() = default;

TLivePage* THtmFrame::LivePage() const
{
    return FLive->LivePage();
}

QSplitter* THtmFrame::LiveSplitter() const
{
    return FLive->LiveSplitter();
}

void THtmFrame::SetWindowBus(TWindowBus* Bus)
{
    FLive->SetWindowBus(Bus);
}

void THtmFrame::resizeEvent(QResizeEvent* E)
{
    // The page control's left, top and right borders lie just outside the
    // frame, at every size.
    ui->PageControl->setGeometry(-1, -1, E->size().width() + 3, E->size().height() + 1);
    TTextFrame::resizeEvent(E);
}

void THtmFrame::HtmMemoChange(TMemo*)
{
    // What a check would find is no longer the text's.
    FProblems->Check.Cancel();
    TextChanged();
    FLive->LiveTextChange();
}

void THtmFrame::PageControlChanging(QObject*, bool&)
{
    // The old page is still the active one. The preview shows the file as
    // saved, read afresh on every turn to it.
    if (ui->PageControl->ActivePage() == ui->TextSheet) {
        ui->HtmView->Navigate(FilePath());
        PreviewShowing();
    } else {
        ui->HtmView->Stop();
    }
}

void THtmFrame::HtmViewDialogsNotShown()
{
    Q_EMIT OnNotice(this, QStringLiteral("The page's further dialogs were not shown"));
}

TOutlineReader THtmFrame::OutlineReader() const
{
    return HtmlOutline;
}

std::string THtmFrame::NewFileName() const
{
    return "noname.htm";
}

void THtmFrame::ShowText()
{
    ui->PageControl->SetActivePage(ui->TextSheet);
}

void THtmFrame::ShowEditor()
{
    TTextFrame::ShowEditor();
    ui->PageControl->setTabVisible(ui->PageControl->indexOf(ui->HtmSheet), true);
    FLive->ApplyLiveLayout();
}

void THtmFrame::HideEditor()
{
    // The editor does not hand the focus on when it is hidden (it keeps Tab
    // for itself), and a hidden editor with the focus would take typing
    // into a document that is gone: the focus goes to the tab strip first,
    // where a frame with no document starts; hidden, the editor gets none.
    QWidget* Focus = QApplication::focusWidget();
    if (Focus && ui->PageControl->isAncestorOf(Focus) && Focus != ui->PageControl->tabBar())
        ui->PageControl->tabBar()->setFocus();
    ui->PageControl->SetActivePage(ui->TextSheet);
    TTextFrame::HideEditor();
    ui->PageControl->setTabVisible(ui->PageControl->indexOf(ui->HtmSheet), false);
    FLive->ApplyLiveLayout();
}

void THtmFrame::DocumentChanging(const std::string& Path)
{
    PreviewDocumentChange(Path);
}

void THtmFrame::DocumentChange(TFileEvent Event)
{
    CheckProblems(Event == TFileEvent::Loaded || Event == TFileEvent::Saved);
    if (Event != TFileEvent::Closed) FLive->LiveFileChange();
}

} // namespace Orvane

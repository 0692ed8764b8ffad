// The "Preview" page as a reader of the page uses it: the place kept from
// one turn to the next, Back and Forward, the address of the link under the
// pointer, and a word that the page is the file as saved.
#include "frames/HtmFrame.h"

#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"
#include "ui_HtmFrame.h"

#include <QKeySequence>
#include <QShortcut>

#include <utility>

namespace Orvane {

const char* const THtmFrame::PreviewAsSaved = "The preview shows the file as last saved";

void THtmFrame::BindPreview()
{
    Bind(ui->HtmView, &TWebBrowser::LinkHovered, this, &THtmFrame::HtmViewLinkHovered);
    // As in a browser, on the page only: the editor keeps these keys.
    const std::pair<QKeyCombination, void (THtmFrame::*)()> Keys[] = {
        {Qt::ALT | Qt::Key_Left, &THtmFrame::HtmViewBack},
        {Qt::ALT | Qt::Key_Right, &THtmFrame::HtmViewForward},
    };
    for (const auto& [Key, Handler] : Keys) {
        auto* Shortcut = new QShortcut(QKeySequence(Key), ui->HtmSheet);
        Shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        Bind(Shortcut, &QShortcut::activated, this, Handler);
    }
}

void THtmFrame::HtmViewBack()
{
    ui->HtmView->GoBack();
}

void THtmFrame::HtmViewForward()
{
    ui->HtmView->GoForward();
}

void THtmFrame::HtmViewLinkHovered(const QString& Text)
{
    if (!Text.isEmpty()) {
        FLinkShown = true;
        Q_EMIT OnNotice(this, Text);
    } else if (std::exchange(FLinkShown, false)) {
        // Only our own link's address is taken back, never another notice.
        Q_EMIT OnNotice(this, QString());
    }
}

void THtmFrame::PreviewShowing()
{
    FLinkShown = false;
    if (Modified()) Q_EMIT OnNotice(this, QString::fromLatin1(PreviewAsSaved));
}

void THtmFrame::PreviewDocumentChange(const std::string& Path)
{
    // The same file again keeps its place, whatever came in between on the
    // "Text" page; another one, or none, starts at the top.
    if (Path.empty() || Path != FilePath()) ui->HtmView->ForgetPlace();
}

} // namespace Orvane

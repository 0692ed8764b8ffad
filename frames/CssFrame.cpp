#include "frames/CssFrame.h"

#include "frames/CodeLexers.h"
#include "ui_CssFrame.h"

namespace Orvane {

TCssFrame::TCssFrame(QWidget* Owner) : TCodeFrame(Owner), ui(new Ui::CssFrame)
{
    ui->setupUi(this);
    AttachForm(
        {ui->PageControl, ui->TextSheet, ui->CssSheet, ui->CssNote, ui->CssMemo},
        [](QObject* Editor) { return new TStylesheetLexer(Editor); }, CssOperatorStyle);
    // The class is final: no descendant's CloseFile is passed by here.
    CloseFile();
}

TCssFrame::~TCssFrame() = default;

std::string TCssFrame::NewFileName() const
{
    return "noname.css";
}

} // namespace Orvane

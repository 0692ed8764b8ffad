#include "frames/JsFrame.h"

#include "frames/CodeLexers.h"
#include "ui_JsFrame.h"

namespace Orvane {

TJsFrame::TJsFrame(QWidget* Owner) : TCodeFrame(Owner), ui(new Ui::JsFrame)
{
    ui->setupUi(this);
    AttachForm(
        {ui->PageControl, ui->TextSheet, ui->JsSheet, ui->JsNote, ui->JsMemo},
        [](QObject* Editor) { return new TScriptLexer(Editor); }, ScriptOperatorStyle);
    // The class is final: no descendant's CloseFile is passed by here.
    CloseFile();
}

TJsFrame::~TJsFrame() = default;

std::string TJsFrame::NewFileName() const
{
    return "noname.js";
}

} // namespace Orvane

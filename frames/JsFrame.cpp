#include "frames/JsFrame.h"

#include "frames/CodeLexers.h"
#include "frames/outline/Outline.h"
#include "frames/problems/HtmlCheck.h"
#include "frames/writing/WritingTools.h"
#include "ui_JsFrame.h"

#include <algorithm>
#include <cctype>

namespace Orvane {

TJsFrame::TJsFrame(QWidget* Owner) : TCodeFrame(Owner), ui(new Ui::JsFrame)
{
    ui->setupUi(this);
    AttachForm(
        {ui->PageControl, ui->TextSheet, ui->JsSheet, ui->JsNote, ui->JsMemo},
        [](QObject* Editor) { return new TScriptLexer(Editor); }, ScriptOperatorStyle, TWritingSyntax::Js);
    // The class is final: no descendant's CloseFile is passed by here.
    CloseFile();
}

TJsFrame::~TJsFrame() = default;

std::string TJsFrame::NewFileName() const
{
    return "noname.js";
}

TOutlineReader TJsFrame::OutlineReader() const
{
    return ScriptOutline;
}

bool TJsFrame::CheckedAs(TCheckedAs& As) const
{
    // An .mjs file is a module whatever it holds, as the window's kinds
    // take the name (in any case of letters).
    std::string Name = FilePath();
    const size_t Slash = Name.rfind('/');
    if (Slash != std::string::npos) Name.erase(0, Slash + 1);
    std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    const bool Module = Name.size() > 4 && Name.compare(Name.size() - 4, 4, ".mjs") == 0;
    As = Module ? TCheckedAs::Module : TCheckedAs::Script;
    return true;
}

} // namespace Orvane

#include "frames/CssFrame.h"

#include "frames/CodeLexers.h"
#include "frames/CodeTools.h"
#include "frames/css/ColourSwatches.h"
#include "frames/css/CssSuggester.h"
#include "frames/html/Links.h"
#include "frames/outline/Outline.h"
#include "frames/problems/HtmlCheck.h"
#include "frames/suggest/SuggestList.h"
#include "frames/suggest/Suggester.h"
#include "frames/writing/WritingTools.h"
#include "platform/editor/Memo.h"
#include "ui_CssFrame.h"

namespace Orvane {

TCssFrame::TCssFrame(QWidget* Owner) : TCodeFrame(Owner), ui(new Ui::CssFrame)
{
    ui->setupUi(this);
    AttachForm(
        {ui->PageControl, ui->TextSheet, ui->CssSheet, ui->CssNote, ui->CssMemo},
        [](QObject* Editor) { return new TStylesheetLexer(Editor); }, CssOperatorStyle, TWritingSyntax::Css);
    // After the code tools: the list hears its keys (Return, Escape, the
    // arrows) before they would indent or move the caret.
    FSuggester = Css::AttachSuggestions(ui->CssMemo);
    Css::TColourSwatches::Attach(ui->CssMemo, Css::WholeStylesheet());
    // The class is final: no descendant's CloseFile is passed by here.
    CloseFile();
}

TCssFrame::~TCssFrame() = default;

bool TCssFrame::SuggestionsShown() const
{
    return FSuggester && FSuggester->List() && FSuggester->List()->isVisible();
}

void TCssFrame::SetViewOptions(const TViewOptions& Options)
{
    TCodeFrame::SetViewOptions(Options);
    // The suggester hears the typing itself; the code tools only pass
    // Ctrl+Space and the Edit menu's command on (Suggest).
    Tools()->SetSuggestAsYouType(false);
    if (FSuggester) FSuggester->SetAsYouType(FViewOptions.SuggestAsYouType);
}

std::string TCssFrame::NewFileName() const
{
    return "noname.css";
}

TOutlineReader TCssFrame::OutlineReader() const
{
    return CssOutline;
}

void TCssFrame::Suggest(bool Asked)
{
    if (Asked) FSuggester->Suggest();
}

bool TCssFrame::CheckedAs(TCheckedAs& As) const
{
    As = TCheckedAs::Stylesheet;
    return true;
}

bool TCssFrame::LinkAt(long Position, std::string& Reference)
{
    TMemo* Memo = CodeMemo();
    Html::TLinkRef Found;
    if (!Html::CssUrlAt({Memo->CharacterPointer(), Memo->TextLength()}, Position, Found)) return false;
    Reference = Found.Reference;
    return true;
}

} // namespace Orvane

// The HTML frame's part in its file format: the charset the page declares,
// made to name the encoding a save writes; and the page printed as saved.
#include "frames/HtmFrame.h"

#include "frames/encoding/TextEncoding.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "ui_HtmFrame.h"

#include <algorithm>

namespace Orvane {

TDeclaredCharset THtmFrame::HeadDeclaration() const
{
    const TMemo* Memo = ui->HtmMemo;
    return FindDeclaredCharset(std::string_view(Memo->CharacterPointer(), std::min<size_t>(Memo->TextLength(), 1024)));
}

std::string THtmFrame::DeclarationToChange() const
{
    const std::string Declared = HeadDeclaration().Label;
    return Declared.empty() || DeclarationNames(Declared, SaveEncoding()) ? std::string() : Declared;
}

void THtmFrame::SetDeclarationChange(bool On)
{
    FChangeDeclaration = On;
}

bool THtmFrame::BeforeWrite()
{
    // The declaration's new name goes in first, so that the file written
    // holds it; a save that fails takes it back.
    if (!std::exchange(FChangeDeclaration, false)) return false;
    const TDeclaredCharset At = HeadDeclaration();
    const std::string To = SaveEncoding();
    if (At.Label.empty() || DeclarationNames(At.Label, To)) return false;
    TMemo* Memo = ui->HtmMemo;
    Memo->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    Memo->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, At.Offset, long(At.Offset + At.Length));
    Memo->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, To.size(), To.c_str());
    Memo->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    return true;
}

std::string THtmFrame::WrittenHint() const
{
    // The page's own declaration is what a browser reads it by: one that
    // names another encoding than the one written is told of.
    const std::string Still = DeclarationToChange();
    if (Still.empty()) return {};
    return "Saved as " + Orvane::EncodingCaption(SaveEncoding()) + ": the page still declares charset=" + Still;
}

bool THtmFrame::CanPrint() const
{
    return !FileName().empty();
}

void THtmFrame::Print(QWidget* DialogParent)
{
    // The file as saved, as the "Preview" page shows it.
    if (CanPrint()) ui->HtmView->PrintFile(FilePath(), DialogParent, {});
}

} // namespace Orvane

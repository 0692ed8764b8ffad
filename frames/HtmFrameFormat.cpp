// The HTML frame's file format: the encoding its text is read in and saved
// in, and the line breaks it keeps.
#include "frames/HtmFrame.h"

#include "files/Errors.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "ui_HtmFrame.h"

#include <algorithm>

namespace Orvane {

TDocFormat THtmFrame::LoadFormatted(const std::string& Path, const std::string& Name, TFileStamp& Seen)
{
    // Read whole before anything changes: a failed load leaves the editor,
    // the name and the pages as they were.
    TDocumentRead Read = ReadDocument(*ui->HtmMemo, Path, Name, Seen, FFormat.ReadEncoding(), FFormat.KeepLineBreaks());
    // The loaded document takes the old one's place whole, which is what
    // emptying the editor first would give, without a document made only to
    // be dropped; the page is set as emptying it would.
    ui->PageControl->SetActivePage(ui->TextSheet);
    ui->HtmMemo->CommitLoad(*Read.Loader);
    ui->HtmMemo->SetLineBreaks(Read.Format.LF ? TLineBreak::LF : TLineBreak::CRLF);
    FFormat.Loaded(Read.Format);
    return std::move(Read.Format);
}

void THtmFrame::FormatChange(TDocFormat Format, bool KeepEncoded)
{
    FFormat.Set(std::move(Format), KeepEncoded);
    Q_EMIT OnFormatChange(this);
}

std::string THtmFrame::SaveLoss()
{
    return FFormat.SaveLoss(std::string_view(ui->HtmMemo->CharacterPointer(), ui->HtmMemo->TextLength()));
}

std::string THtmFrame::DeclarationToChange() const
{
    const std::string Declared = DeclaredCharset(
        std::string_view(ui->HtmMemo->CharacterPointer(), std::min<size_t>(ui->HtmMemo->TextLength(), 1024)));
    return Declared.empty() || DeclarationNames(Declared, SaveEncoding()) ? std::string() : Declared;
}

void THtmFrame::SetDeclarationChange(bool On)
{
    FChangeDeclaration = On;
}

void THtmFrame::WriteFormatted(const std::string& Path, const std::string& Name, TFileStamp& Written)
{
    TMemo* Memo = ui->HtmMemo;
    // The declaration's new name goes in first, so that the file written
    // holds it; a save that fails takes it back.
    bool Declared = false;
    if (std::exchange(FChangeDeclaration, false) && !DeclarationToChange().empty()) {
        const TDeclaredCharset At =
            FindDeclaredCharset(std::string_view(Memo->CharacterPointer(), std::min<size_t>(Memo->TextLength(), 1024)));
        const std::string To = SaveEncoding();
        Memo->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        Memo->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, At.Offset, long(At.Offset + At.Length));
        Memo->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, To.size(), To.c_str());
        Memo->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
        Declared = true;
    }
    try {
        if (FFormat.WrittenAsIs()) {
            WriteDocumentFile(Path, Memo->CharacterPointer(), Memo->TextLength(), Name, &Written);
        } else {
            if (!FFormat.Encoded()) {
                const std::string Loss = SaveLoss();
                if (!Loss.empty())
                    throw EConvertError(Name + " cannot be saved in " +
                                        Orvane::EncodingCaption(FFormat.Format().Encoding) + ": " + Loss + ".");
            }
            const std::string& Encoded = *FFormat.Encoded();
            WriteDocumentFile(Path, Encoded.data(), Encoded.size(), Name, &Written);
        }
    } catch (...) {
        if (Declared) Memo->Undo();
        throw;
    }
    // The page's own declaration is what a browser reads it by: one that
    // names another encoding than the one written is told of.
    const std::string Still = DeclarationToChange();
    const std::string Saved = SaveEncoding();
    TDocFormat Format = FFormat.Format();
    if (!Still.empty())
        Format.Hint = "Saved as " + Orvane::EncodingCaption(Saved) + ": the page still declares charset=" + Still;
    FormatChange(std::move(Format), true);
}

std::string THtmFrame::EncodingCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.EncodingCaption();
}

std::string THtmFrame::LineBreakCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.LineBreakCaption();
}

std::string THtmFrame::TakeFormatHint()
{
    return FFormat.TakeHint();
}

std::vector<std::string> THtmFrame::Encodings() const
{
    return FFormat.Encodings();
}

void THtmFrame::ReloadWithEncoding(const std::string& Encoding)
{
    if (FileName().empty()) return;
    FFormat.SetReadEncoding(Encoding);
    struct TReset {
        TDocumentFormat& Format;
        ~TReset() { Format.SetReadEncoding({}); }
    } Reset{FFormat};
    const std::string Detected = FFormat.Detected();
    LoadFile(FileName());
    FFormat.SetDetected(Detected);
}

std::string THtmFrame::SaveEncoding() const
{
    return FFormat.SaveEncoding();
}

void THtmFrame::SetSaveEncoding(const std::string& Encoding)
{
    FChangeDeclaration = false;
    if (FFormat.ChangeSaveEncoding(Encoding)) Q_EMIT OnFormatChange(this);
}

void THtmFrame::SetKeepLineBreaks(bool Keep)
{
    FFormat.SetKeepLineBreaks(Keep);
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

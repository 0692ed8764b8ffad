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
    TDocumentRead Read = ReadDocument(*ui->HtmMemo, Path, Name, Seen, FReadEncoding, FKeepLineBreaks);
    // The loaded document takes the old one's place whole, which is what
    // emptying the editor first would give, without a document made only to
    // be dropped; the page is set as emptying it would.
    ui->PageControl->SetActivePage(ui->TextSheet);
    ui->HtmMemo->CommitLoad(*Read.Loader);
    ui->HtmMemo->SetLineBreaks(Read.Format.LF ? TLineBreak::LF : TLineBreak::CRLF);
    FDetected = Read.Format.Bytes ? std::string() : Read.Format.Encoding;
    return std::move(Read.Format);
}

void THtmFrame::FormatChange(TDocFormat Format)
{
    FFormat = std::move(Format);
    FEncoded.Valid = false;
    Q_EMIT OnFormatChange(this);
}

std::string THtmFrame::SaveLoss()
{
    if (FFormat.Bytes || FFormat.Encoding == Encodings::Utf8) return {};
    TEncodeLoss Loss;
    FEncoded.Valid = EncodeText(std::string_view(ui->HtmMemo->CharacterPointer(), ui->HtmMemo->TextLength()),
                                FFormat.Encoding, FFormat.Bom, FEncoded.Bytes, Loss);
    if (FEncoded.Valid) return {};
    FEncoded.Bytes.clear();
    return Loss.Describe();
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
        if (FFormat.Bytes || FFormat.Encoding == Encodings::Utf8) {
            WriteDocumentFile(Path, Memo->CharacterPointer(), Memo->TextLength(), Name, &Written);
        } else {
            if (!FEncoded.Valid) {
                const std::string Loss = SaveLoss();
                if (!Loss.empty())
                    throw EConvertError(Name + " cannot be saved in " + Orvane::EncodingCaption(FFormat.Encoding) +
                                        ": " + Loss + ".");
            }
            WriteDocumentFile(Path, FEncoded.Bytes.data(), FEncoded.Bytes.size(), Name, &Written);
        }
    } catch (...) {
        if (Declared) Memo->Undo();
        throw;
    }
    // The page's own declaration is what a browser reads it by: one that
    // names another encoding than the one written is told of.
    const std::string Still = DeclarationToChange();
    const std::string Saved = SaveEncoding();
    TDocFormat Format = FFormat;
    if (!Still.empty())
        Format.Hint = "Saved as " + Orvane::EncodingCaption(Saved) + ": the page still declares charset=" + Still;
    const bool Keep = FEncoded.Valid;
    FormatChange(std::move(Format));
    FEncoded.Valid = Keep;
}

std::string THtmFrame::EncodingCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.Bytes ? "UTF-8*" : Orvane::EncodingCaption(FFormat.Encoding);
}

std::string THtmFrame::LineBreakCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.LF ? "LF" : "CR LF";
}

std::string THtmFrame::TakeFormatHint()
{
    return std::exchange(FFormat.Hint, std::string());
}

std::vector<std::string> THtmFrame::Encodings() const
{
    std::vector<std::string> List = OfferedEncodings();
    // The detector's own guess for this file, when it is none of those.
    if (!FDetected.empty() && std::find(List.begin(), List.end(), FDetected) == List.end()) List.push_back(FDetected);
    return List;
}

void THtmFrame::ReloadWithEncoding(const std::string& Encoding)
{
    if (FileName().empty()) return;
    FReadEncoding = Encoding;
    struct TReset {
        std::string& Value;
        ~TReset() { Value.clear(); }
    } Reset{FReadEncoding};
    const std::string Detected = FDetected;
    LoadFile(FileName());
    FDetected = Detected;
}

std::string THtmFrame::SaveEncoding() const
{
    return FFormat.Bytes ? Encodings::Utf8 : FFormat.Encoding;
}

void THtmFrame::SetSaveEncoding(const std::string& Encoding)
{
    FChangeDeclaration = false;
    if (Encoding == SaveEncoding() && !FFormat.Bytes) return;
    TDocFormat Format = FFormat;
    Format.Encoding = Encoding;
    // Bytes that are not UTF-8 are kept as they are only in UTF-8.
    if (Encoding != Encodings::Utf8) Format.Bytes = false;
    // A UTF-16 file is found by its mark: a file made UTF-16 gets one.
    Format.Bom = IsUtf16(Encoding) && (Format.Bom || !IsUtf16(FFormat.Encoding));
    Format.Hint.clear();
    FormatChange(std::move(Format));
}

void THtmFrame::SetKeepLineBreaks(bool Keep)
{
    FKeepLineBreaks = Keep;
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

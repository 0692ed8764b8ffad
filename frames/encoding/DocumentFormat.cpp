/*
 * Holds the format a document is saved in and the bytes already encoded for it. SaveLoss encodes
 * the text and keeps the result for the save, and Set drops that result whenever the format
 * changes unless the caller says it still fits.
 */
#include "frames/encoding/DocumentFormat.h"

#include "frames/encoding/TextEncoding.h"

#include <algorithm>
#include <utility>

namespace Orvane {

void TDocumentFormat::Set(TDocFormat Format, bool KeepEncoded)
{
    // Bytes already out of date stay so, whatever KeepEncoded says.
    const bool Keep = KeepEncoded && FEncoded.Valid;
    FFormat = std::move(Format);
    FEncoded.Valid = Keep;
}

bool TDocumentFormat::WrittenAsIs() const
{
    return FFormat.Bytes || FFormat.Encoding == Encodings::Utf8;
}

std::string TDocumentFormat::EncodingCaption() const
{
    return FFormat.Bytes ? "UTF-8*" : Orvane::EncodingCaption(FFormat.Encoding);
}

std::string TDocumentFormat::LineBreakCaption() const
{
    return FFormat.LF ? "LF" : "CR LF";
}

std::string TDocumentFormat::TakeHint()
{
    return std::exchange(FFormat.Hint, std::string());
}

std::vector<std::string> TDocumentFormat::Encodings() const
{
    std::vector<std::string> List = OfferedEncodings();
    if (!FDetected.empty() && std::find(List.begin(), List.end(), FDetected) == List.end()) List.push_back(FDetected);
    return List;
}

std::string TDocumentFormat::SaveEncoding() const
{
    return FFormat.Bytes ? Encodings::Utf8 : FFormat.Encoding;
}

bool TDocumentFormat::ChangeSaveEncoding(const std::string& Encoding)
{
    if (Encoding == SaveEncoding() && !FFormat.Bytes) return false;
    TDocFormat Format = FFormat;
    Format.Encoding = Encoding;
    // Bytes that are not UTF-8 are kept as they are only in UTF-8.
    if (Encoding != Encodings::Utf8) Format.Bytes = false;
    // A UTF-16 file is found by its mark: a file made UTF-16 gets one.
    Format.Bom = IsUtf16(Encoding) && (Format.Bom || !IsUtf16(FFormat.Encoding));
    Format.Hint.clear();
    // Set is called without KeepEncoded, so the text is encoded afresh for the new format.
    Set(std::move(Format));
    return true;
}

std::string TDocumentFormat::SaveLoss(std::string_view Text)
{
    // For text written as it is nothing is encoded, so an empty answer does not mean that Encoded
    // has bytes to give.
    if (WrittenAsIs()) return {};
    TEncodeLoss Loss;
    FEncoded.Valid = EncodeText(Text, FFormat.Encoding, FFormat.Bom, FEncoded.Bytes, Loss);
    if (FEncoded.Valid) return {};
    FEncoded.Bytes.clear();
    return Loss.Describe();
}

} // namespace Orvane

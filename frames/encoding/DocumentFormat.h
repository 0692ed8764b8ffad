// The document's format as a text frame keeps it: the encoding its text is
// read in and saved in, its byte-order mark, its line breaks, and the text
// as the next save would write it, made once while no edit comes between.
#pragma once

#include "frames/encoding/DocumentRead.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class TDocumentFormat {
public:
    // As the last load or save left the file, or as the user chose it since.
    const TDocFormat& Format() const { return FFormat; }
    // The format a document has from now on; what was encoded for the old
    // one is made again when it is next needed, unless KeepEncoded (the
    // text and the encoding it was made in are the same).
    void Set(TDocFormat Format, bool KeepEncoded = false);
    // The text changed: what was encoded is not the text's any more.
    void TextChange() { FEncoded.Valid = false; }

    // The text is kept in UTF-8 as the file holds it, bytes and all: it is
    // written as it is, with no encoding.
    bool WrittenAsIs() const;
    // As the status bar shows them (see TFileFrame).
    std::string EncodingCaption() const;
    std::string LineBreakCaption() const;
    std::string TakeHint();
    // The encodings offered, with the detector's own guess for this file
    // when it is none of those.
    std::vector<std::string> Encodings() const;
    std::string SaveEncoding() const;
    // The next save writes Encoding; false where that is what it wrote
    // already (nothing changed).
    bool ChangeSaveEncoding(const std::string& Encoding);
    // What keeps Text from being saved in the encoding (empty: nothing);
    // the text as encoded is kept for the save.
    std::string SaveLoss(std::string_view Text);
    // The text as encoded by the last SaveLoss that found no loss, while
    // no edit or change of format came since; null otherwise.
    const std::string* Encoded() const { return FEncoded.Valid ? &FEncoded.Bytes : nullptr; }

    // For the next load: the encoding to read it in (empty: the one found),
    // and whether lines keep the breaks most of them had.
    const std::string& ReadEncoding() const { return FReadEncoding; }
    void SetReadEncoding(const std::string& Encoding) { FReadEncoding = Encoding; }
    bool KeepLineBreaks() const { return FKeepLineBreaks; }
    void SetKeepLineBreaks(bool Keep) { FKeepLineBreaks = Keep; }
    // The encoding a load found the file to be in; empty for bytes that
    // are not text in one.
    const std::string& Detected() const { return FDetected; }
    void SetDetected(const std::string& Encoding) { FDetected = Encoding; }
    void Loaded(const TDocFormat& Read) { FDetected = Read.Bytes ? std::string() : Read.Encoding; }

private:
    TDocFormat FFormat;
    std::string FReadEncoding; // for the next load; empty: found
    bool FKeepLineBreaks = false;
    std::string FDetected; // the encoding the file was found to be in
    // The text in its encoding, as last made, while no edit came since.
    struct {
        bool Valid = false;
        std::string Bytes;
    } FEncoded;
};

} // namespace Orvane

// A document file into the editor, streamed in: UTF-8 as it is, any other
// encoding found from the file's first bytes and converted as the rest
// arrives, with no whole copy of the file beside the editor's text.
#pragma once

#include "files/DocFile.h"
#include "platform/editor/Memo.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

// How the document's file is kept.
struct TDocFormat {
    std::string Encoding = "UTF-8"; // the converter's name
    bool Bytes = false;             // held as the file's bytes: UTF-8 with bytes that are not
    bool Bom = false;               // a UTF-16 file that starts with its mark
    bool LF = false;                // its lines end in LF
    bool Raw = false;               // no text: its line breaks are kept as they are
    std::string Hint;               // what to tell of it once, if anything
};

struct TDocumentRead {
    std::unique_ptr<TMemo::TLoader> Loader;
    TDocFormat Format;
};

// Reads Path (messages name it as Shown) for Memo. Encoding: the one to
// read it in, empty to find it. KeepBreaks: the text keeps the breaks most
// of its lines have (LF or CR LF) rather than all becoming CR LF. Breaks,
// where given, is what every line of a text gets whatever it had. Piece:
// the size of the reads and of the pieces converted (0: the reader's own),
// which tests make small so that pieces end inside characters.
TDocumentRead ReadDocument(TMemo& Memo, const std::string& Path, const std::string& Shown, TFileStamp& Seen,
                           const std::string& Encoding, bool KeepBreaks, const TLineBreak* Breaks = nullptr,
                           size_t Piece = 0);

// A file's bytes as the text a load that is told no encoding shows of
// them, for looking into files that are not open: none for bytes that are
// no text (the load shows them as bytes); the bytes themselves where they
// are UTF-8, or are shown as they are; else Text, decoded. Line breaks are
// left as they are.
struct TReadText {
    bool Binary = false;
    bool Decoded = false; // Text holds the text; else the bytes are it
    std::string Text;
};
TReadText ReadAsText(std::string_view Bytes);

} // namespace Orvane

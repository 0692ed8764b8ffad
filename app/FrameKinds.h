// The kinds of document the window opens, and the frame of each: a file is
// opened as the kind its name says (".css" a stylesheet, ".js" and ".mjs" a
// script, any other name an HTML page), whichever way it comes in.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace Orvane {

class TFileFrame;

enum class TDocumentKind { Page, Stylesheet, Script };

// The kind a file of this name is, by its extension in any case.
TDocumentKind DocumentKindOf(const std::string& Name);
// The kind of document the frame holds.
TDocumentKind FrameKind(const TFileFrame& Frame);
// A frame for documents of the kind, with no document in it.
std::unique_ptr<TFileFrame> MakeFrame(TDocumentKind Kind, QWidget* Owner = nullptr);

} // namespace Orvane

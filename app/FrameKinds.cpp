#include "app/FrameKinds.h"

#include "frames/CssFrame.h"
#include "frames/HtmFrame.h"
#include "frames/JsFrame.h"

#include <algorithm>
#include <cctype>

namespace Orvane {

TDocumentKind DocumentKindOf(const std::string& Name)
{
    // The extension of the name's last part: what follows its last dot, not
    // the dot that begins a hidden file's name (".css" is a name, not a
    // kind).
    const size_t Slash = Name.rfind('/');
    const size_t Base = Slash == std::string::npos ? 0 : Slash + 1;
    const size_t Dot = Name.rfind('.');
    if (Dot == std::string::npos || Dot <= Base) return TDocumentKind::Page;
    std::string Extension = Name.substr(Dot + 1);
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char C) { return char(C < 0x80 ? std::tolower(C) : C); });
    if (Extension == "css") return TDocumentKind::Stylesheet;
    if (Extension == "js" || Extension == "mjs") return TDocumentKind::Script;
    return TDocumentKind::Page;
}

TDocumentKind FrameKind(const TFileFrame& Frame)
{
    if (qobject_cast<const TCssFrame*>(&Frame)) return TDocumentKind::Stylesheet;
    if (qobject_cast<const TJsFrame*>(&Frame)) return TDocumentKind::Script;
    return TDocumentKind::Page;
}

std::unique_ptr<TFileFrame> MakeFrame(TDocumentKind Kind, QWidget* Owner)
{
    switch (Kind) {
    case TDocumentKind::Stylesheet:
        return std::make_unique<TCssFrame>(Owner);
    case TDocumentKind::Script:
        return std::make_unique<TJsFrame>(Owner);
    case TDocumentKind::Page:
        break;
    }
    return std::make_unique<THtmFrame>(Owner);
}

} // namespace Orvane

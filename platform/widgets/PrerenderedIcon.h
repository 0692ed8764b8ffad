// Icons the window shows as soon as it appears, drawn at build time at the
// sizes it shows them at: showing the window then loads no SVG engine and
// draws no vector image. Every other size is drawn from the SVG file when
// first asked for.
#pragma once

#include <QIcon>
#include <QString>

namespace Orvane {

struct TPrerenderedImage {
    const char* Key;          // the SVG file's resource path, e.g. ":/BtnImages/0.svg"
    int Size;                 // width and height in pixels
    bool Premultiplied;       // ARGB32 premultiplied (drawn) or straight (a PNG's own pixels)
    const unsigned int* Bits; // Size x Size pixels, rows top to bottom
};

// Made at build time (tools/prerender-images).
extern const TPrerenderedImage PrerenderedImages[];
extern const int PrerenderedImageCount;

// The icon of the SVG file Svg: the images drawn for it at build time, at
// their sizes, and the file itself at any other size.
QIcon PrerenderedIcon(const QString& Svg);

} // namespace Orvane

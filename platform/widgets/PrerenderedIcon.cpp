/*
 * Answers icon requests from pixel images built into the program where the size matches exactly,
 * and from the SVG file otherwise. The constructor collects the images whose key is the file's
 * path, and Find picks among them by size. Painting works out the size in device pixels and then
 * goes through pixmap, which keeps what it makes in Qt's pixmap cache.
 */
#include "platform/widgets/PrerenderedIcon.h"

#include "platform/widgets/LazyIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace Orvane {

namespace {
class TPrerenderedEngine : public QIconEngine {
public:
    explicit TPrerenderedEngine(const QString& Svg) : FDrawing(LazyIcon([Svg] { return QIcon(Svg); }))
    {
        // Only pointers into the static table are kept, so clones can share them. A path without
        // an entry leaves the list empty, and every size then comes from the SVG file.
        for (int I = 0; I < PrerenderedImageCount; ++I)
            if (Svg == QLatin1String(PrerenderedImages[I].Key)) FImages.append(&PrerenderedImages[I]);
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        const TPrerenderedImage* Image = Find(Size);
        if (!Image) return FDrawing.pixmap(Size, Mode, State);
        // Made once and kept in Qt's pixmap cache, as Qt's own engines keep
        // theirs: a tool bar asks again at every paint.
        const bool Generated = Mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance());
        // The address of the pixels stands for both file and size in the key. State is left out
        // because it does not change the result here.
        QString Key = QStringLiteral("orvane_prerendered_%1").arg(quintptr(Image->Bits));
        // Generated pixmaps depend on the palette, so its key is included: after a colour change a
        // new pixmap is made instead of finding the old one.
        if (Generated) Key += QStringLiteral("_%1_%2").arg(int(Mode)).arg(QGuiApplication::palette().cacheKey());
        QPixmap Pixmap;
        if (QPixmapCache::find(Key, &Pixmap)) return Pixmap;
        // QImage uses the pixels in place without copying them. Rows of 32-bit pixels have no
        // padding, so no row length has to be given.
        const QImage Pixels(reinterpret_cast<const uchar*>(Image->Bits), Image->Size, Image->Size,
                            Image->Premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
        Pixmap = QPixmap::fromImage(Pixels);
        if (Generated) {
            // Greyed out (or highlighted) the way Qt's own engines do it.
            QStyleOption Option;
            Option.palette = QGuiApplication::palette();
            Pixmap = QApplication::style()->generatedIconPixmap(Mode, Pixmap, &Option);
        }
        QPixmapCache::insert(Key, Pixmap);
        return Pixmap;
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        // On a screen with ratio 2, a 16 x 16 rectangle asks for the 32 x 32 image and draws it
        // into the 16 x 16 area, at full sharpness.
        Painter->drawPixmap(Rect, pixmap(Rect.size() * Ratio, Mode, State));
    }

    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        if (Find(Size)) return Size;
        return FDrawing.actualSize(Size, Mode, State);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> Sizes;
        for (const TPrerenderedImage* Image : FImages) Sizes.append(QSize(Image->Size, Image->Size));
        // Lists the prerendered sizes only; asking the drawing too would load the SVG file.
        return Sizes;
    }

    QIconEngine* clone() const override { return new TPrerenderedEngine(*this); }
    QString key() const override { return QStringLiteral("OrvanePrerendered"); }

private:
    // Both sides must match exactly: a 20 x 20 request gets null rather than a 16 or 32 pixel
    // image to be scaled.
    const TPrerenderedImage* Find(const QSize& Size) const
    {
        for (const TPrerenderedImage* Image : FImages)
            if (Size == QSize(Image->Size, Image->Size)) return Image;
        return nullptr;
    }

    // The SVG file, loaded only for a size not prerendered.
    QIcon FDrawing;
    QList<const TPrerenderedImage*> FImages;
};
} // namespace

QIcon PrerenderedIcon(const QString& Svg)
{
    return QIcon(new TPrerenderedEngine(Svg));
}

} // namespace Orvane

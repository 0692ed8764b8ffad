// prerender-images OUT.cpp KEY SIZE FILE [KEY SIZE FILE ...]
//
// Draws each image at build time as Qt draws it at run time (an SVG file
// through QSvgRenderer into a premultiplied image, as Qt's SVG icon engine
// does; a PNG file as it is) and writes the pixels as a C++ table, so that
// the window can show its icons at start without loading the SVG engine or
// drawing a vector image.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {
int Fail(const QString& Message)
{
    std::fprintf(stderr, "prerender-images: %s\n", qPrintable(Message));
    return 1;
}

// As Qt's SVG icon engine draws it: the drawing scaled to fit, into an
// image of that size.
QImage DrawSvg(const QString& File, int Size)
{
    QSvgRenderer Svg(File);
    if (!Svg.isValid()) return QImage();
    const QSize Fitted = Svg.defaultSize().scaled(Size, Size, Qt::KeepAspectRatio);
    QImage Out(Fitted, QImage::Format_ARGB32_Premultiplied);
    Out.fill(0);
    QPainter Painter(&Out);
    Svg.render(&Painter);
    return Out;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments().mid(1);
    if (Args.size() < 4 || (Args.size() - 1) % 3) return Fail(QStringLiteral("usage: OUT.cpp KEY SIZE FILE..."));

    QByteArray Pixels, Table;
    for (int I = 1; I < Args.size(); I += 3) {
        const QString& Key = Args[I];
        bool Ok = false;
        const int Size = Args[I + 1].toInt(&Ok);
        const QString& File = Args[I + 2];
        if (!Ok || Size <= 0) return Fail(QStringLiteral("bad size ") + Args[I + 1]);
        QImage Image;
        if (File.endsWith(QLatin1String(".svg"))) {
            Image = DrawSvg(File, Size);
        } else {
            Image = QImage(File);
            if (!Image.isNull()) Image = Image.convertToFormat(QImage::Format_ARGB32);
        }
        if (Image.isNull()) return Fail(QStringLiteral("cannot read ") + File);
        if (Image.size() != QSize(Size, Size))
            return Fail(
                QStringLiteral("%1 is %2 x %3, not %4").arg(File).arg(Image.width()).arg(Image.height()).arg(Size));

        const int N = I / 3;
        Pixels += "const unsigned int Image" + QByteArray::number(N) + "[] = {";
        for (int Y = 0; Y < Size; ++Y) {
            const auto* Line = reinterpret_cast<const unsigned int*>(Image.constScanLine(Y));
            for (int X = 0; X < Size; ++X) {
                Pixels += (X % 8) ? " " : "\n   ";
                Pixels += "0x" + QByteArray::number(Line[X], 16).rightJustified(8, '0') + "u,";
            }
        }
        Pixels += "\n};\n";
        Table += "    {\"" + Key.toUtf8() + "\", " + QByteArray::number(Size) + ", " +
                 (Image.format() == QImage::Format_ARGB32 ? "false" : "true") + ", Image" + QByteArray::number(N) +
                 "},\n";
    }

    QFile Out(Args[0]);
    if (!Out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(QStringLiteral("cannot write ") + Args[0]);
    Out.write("// Made by prerender-images at build time.\n#include \"platform/widgets/PrerenderedIcon.h\"\n\n"
              "namespace Orvane {\nnamespace {\n");
    Out.write(Pixels);
    Out.write("} // namespace\n\nconst TPrerenderedImage PrerenderedImages[] = {\n");
    Out.write(Table);
    Out.write("};\nconst int PrerenderedImageCount = sizeof(PrerenderedImages) / sizeof(PrerenderedImages[0]);\n\n"
              "} // namespace Orvane\n");
    if (!Out.flush() || Out.error() != QFileDevice::NoError) return Fail(QStringLiteral("cannot write ") + Args[0]);
    return 0;
}

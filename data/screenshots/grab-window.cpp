// orvane-grab WINDOW OUT.png [RRGGBB]
//
// Saves what an X window shows, once it has settled: its pixels the same
// for a second and, where a colour is given, that colour among them (so
// that a page still being drawn is not taken for a finished one). Used by
// make-screenshots; DISPLAY names the server.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

bool HasColour(const QImage& Image, QRgb Colour)
{
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            if ((Line[X] & 0xffffff) == Colour) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication App(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fputs("usage: orvane-grab WINDOW OUT.png [RRGGBB]\n", stderr);
        return 2;
    }
    bool Ok = false;
    const WId Window = QString::fromLocal8Bit(argv[1]).toULongLong(&Ok, 0);
    if (!Ok) {
        std::fprintf(stderr, "orvane-grab: not a window id: %s\n", argv[1]);
        return 2;
    }
    const bool WantColour = argc == 4;
    const QRgb Colour = WantColour ? QString::fromLatin1(argv[3]).toUInt(&Ok, 16) : 0;
    if (WantColour && !Ok) {
        std::fprintf(stderr, "orvane-grab: not a colour: %s\n", argv[3]);
        return 2;
    }

    constexpr int SettleMs = 1000, StepMs = 100, TimeoutMs = 60000;
    QElapsedTimer Since, Total;
    Total.start();
    QImage Last;
    while (Total.elapsed() < TimeoutMs) {
        QImage Now = App.primaryScreen()->grabWindow(Window).toImage().convertToFormat(QImage::Format_RGB32);
        if (Now.isNull()) {
            std::fprintf(stderr, "orvane-grab: window %s cannot be read\n", argv[1]);
            return 1;
        }
        if (Now != Last || (WantColour && !HasColour(Now, Colour))) {
            Last = Now;
            Since.start();
        } else if (Since.elapsed() >= SettleMs) {
            if (!Now.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
                std::fprintf(stderr, "orvane-grab: cannot write %s\n", argv[2]);
                return 1;
            }
            return 0;
        }
        QThread::msleep(StepMs);
    }
    std::fprintf(stderr, "orvane-grab: window %s did not settle\n", argv[1]);
    return 1;
}

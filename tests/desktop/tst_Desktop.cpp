// What the program carries beyond its code: the icon in all its forms, the
// Windows version record, and the files that give it a place on a Linux
// desktop, down to a Debian package that runs.
#include "platform/widgets/MainIcon.h"
#include "platform/widgets/PrerenderedIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Source = QStringLiteral(ORVANE_SOURCE_DIR);
const QString Build = QStringLiteral(ORVANE_BINARY_DIR);

struct TRun {
    int Code = -1;
    QString Out, Err;
};

// Runs a tool to its end; a tool that is missing or hangs fails the run.
TRun Run(const QString& Program, const QStringList& Args, const QString& Dir = {}, int TimeoutMs = 60000,
         bool NoDisplay = false)
{
    TRun R;
    QProcess P;
    if (NoDisplay) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            Env.remove(QString::fromLatin1(Name));
        P.setProcessEnvironment(Env);
    }
    if (!Dir.isEmpty()) P.setWorkingDirectory(Dir);
    P.start(Program, Args);
    if (!P.waitForStarted()) {
        R.Err = Program + QStringLiteral(": ") + P.errorString();
        return R;
    }
    if (!P.waitForFinished(TimeoutMs)) {
        P.kill();
        P.waitForFinished();
        R.Err = Program + QStringLiteral(": did not end");
        return R;
    }
    R.Out = QString::fromLocal8Bit(P.readAllStandardOutput());
    R.Err = QString::fromLocal8Bit(P.readAllStandardError());
    R.Code = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    return R;
}

#define QVERIFY_RUN(R) QVERIFY2((R).Code == 0, qPrintable((R).Out + (R).Err))

QImage Argb(const QImage& I)
{
    return I.convertToFormat(QImage::Format_ARGB32);
}

// The palette index of every pixel, or -1 where the image is clear.
int DistinctColours(const QImage& I)
{
    QSet<QRgb> Seen;
    const QImage A = Argb(I);
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (qAlpha(A.pixel(X, Y)) == 255)
                Seen.insert(A.pixel(X, Y));
            else if (qAlpha(A.pixel(X, Y)) != 0)
                return 999; // no partial transparency in 16 colours
    return Seen.size();
}

// The key/value pairs of the version record's string table, as windres
// prints them back from the compiled resource.
QMap<QString, QString> StringValues(const QString& Rc)
{
    QMap<QString, QString> Values;
    QRegularExpression Value(QStringLiteral("VALUE \"([^\"]+)\", \"([^\"]*)\""));
    for (auto M = Value.globalMatch(Rc); M.hasNext();) {
        auto Match = M.next();
        Values.insert(Match.captured(1), Match.captured(2));
    }
    return Values;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    QTemporaryDir FPackageDir;
    QString FDeb, FPackageError;

    // The package that cpack builds, made once for the tests that look at it.
    QString Package()
    {
        if (!FDeb.isEmpty() || !FPackageError.isEmpty()) return FDeb;
        auto Pack = Run(QStringLiteral(ORVANE_CPACK),
                        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                         Build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), FPackageDir.path()},
                        Build, 150000);
        const QStringList Debs = QDir(FPackageDir.path()).entryList({QStringLiteral("*.deb")});
        if (Pack.Code != 0)
            FPackageError = Pack.Out + Pack.Err;
        else if (Debs != QStringList{QStringLiteral("orvane_1.0.0.248_amd64.deb")})
            FPackageError = QStringLiteral("cpack made: ") + Debs.join(u' ');
        else
            FDeb = FPackageDir.filePath(Debs.first());
        return FDeb;
    }

private Q_SLOTS:
    // The script compiles to a binary resource; read back, it holds the icon
    // at both sizes and the version record with exactly its keys.
    void ResourceScript()
    {
        QTemporaryDir Tmp;
        const QString Res = Tmp.filePath(QStringLiteral("orvane.res"));
        const QString Windres = QStringLiteral(ORVANE_WINDRES);
        QVERIFY2(!Windres.isEmpty() && !Windres.endsWith(QStringLiteral("NOTFOUND")),
                 "x86_64-w64-mingw32-windres (binutils-mingw-w64-x86-64) is needed");
        auto Compile =
            Run(Windres,
                {QStringLiteral("--preprocessor=" ORVANE_CPP), QStringLiteral("-i"), QStringLiteral("orvane.rc"),
                 QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-o"), Res},
                Source + QStringLiteral("/data/windows"));
        QVERIFY_RUN(Compile);
        auto Back = Run(Windres, {QStringLiteral("-i"), Res, QStringLiteral("-O"), QStringLiteral("rc")});
        QVERIFY_RUN(Back);
        const QString& Rc = Back.Out;

        QVERIFY(Rc.contains(QStringLiteral("FILEVERSION 1, 0, 0, 248")));
        QVERIFY(Rc.contains(QStringLiteral("PRODUCTVERSION 1, 0, 0, 248")));
        QVERIFY(Rc.contains(QStringLiteral("BLOCK \"040904E4\"")));
        QVERIFY(Rc.contains(QStringLiteral("VALUE \"Translation\", 0x409, 1252")));
        QVERIFY(Rc.contains(QStringLiteral("LANGUAGE 9, 1")));
        QMap<QString, QString> Values = StringValues(Rc);
        QVERIFY(!Values.take(QStringLiteral("CompanyName")).isEmpty());
        QVERIFY(Values.take(QStringLiteral("LegalCopyright")).contains(QStringLiteral("Copyright")));
        const QMap<QString, QString> Expected{
            {QStringLiteral("FileVersion"), QStringLiteral("1.0.0.248")},
            {QStringLiteral("ProductVersion"), QStringLiteral("1.0")},
            {QStringLiteral("FileDescription"), QStringLiteral("Orvane")},
            {QStringLiteral("InternalName"), QStringLiteral("Orvane")},
            {QStringLiteral("ProductName"), QStringLiteral("Orvane")},
            {QStringLiteral("OriginalFilename"), QStringLiteral("Orvane.exe")},
            {QStringLiteral("LegalTrademarks"), QString()},
            {QStringLiteral("Comments"), QStringLiteral("You need to have Internet Explorer to run this program.")},
        };
        QCOMPARE(Values, Expected);

        // MAINICON: a group of two 16-colour images, 32 and 16 pixels.
        QVERIFY(Rc.contains(QStringLiteral("\"MAINICON\" 14 /* RT_GROUP_ICON */")));
        QVERIFY(Rc.contains(QStringLiteral("\"\\040\\040\\020\\000\", 1, 4,")));
        QVERIFY(Rc.contains(QStringLiteral("\"\\020\\020\\020\\000\", 1, 4,")));
    }

    // The 16 and 32 pixel images: their size, 16 colours at most, the same
    // pixels in the PNG and the ICO, and the drawing's colours where the
    // drawing has them.
    void IconImages_data()
    {
        QTest::addColumn<int>("Size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void IconImages()
    {
        QFETCH(int, Size);
        const QString Dir = Source + QStringLiteral("/data/icons/");
        QImage Png(Dir + QStringLiteral("orvane-%1.png").arg(Size));
        QCOMPARE(Png.size(), QSize(Size, Size));
        QVERIFY(DistinctColours(Png) <= 16);

        QImageReader Ico(Dir + QStringLiteral("orvane.ico"));
        QCOMPARE(Ico.imageCount(), 2);
        QImage FromIco;
        for (int I = 0; I < Ico.imageCount(); ++I) {
            Ico.jumpToImage(I);
            QImage Img = Ico.read();
            if (Img.size() == QSize(Size, Size)) FromIco = Img;
        }
        QVERIFY(!FromIco.isNull());
        QCOMPARE(Argb(FromIco), Argb(Png));

        // The globe blue and green at the upper left, the handle red at the
        // lower right, the corners clear.
        const QImage A = Argb(Png);
        auto At = [&](double X, double Y) { return A.pixel(int(X * Size), int(Y * Size)); };
        QCOMPARE(At(0.17, 0.51), qRgb(0, 0, 255));
        bool Green = false;
        for (int Y = 0; Y < Size / 2; ++Y)
            for (int X = 0; X < Size / 2; ++X) Green |= A.pixel(X, Y) == qRgb(0, 128, 0);
        QVERIFY(Green);
        QCOMPARE(At(0.85, 0.85), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(At(0, 0)), 0);
        QCOMPARE(qAlpha(At(0.97, 0)), 0);
        QCOMPARE(qAlpha(At(0, 0.97)), 0);
    }

    // The drawing, and the icon the window shows: its own pixels at 16 and
    // 32, the drawing at any other size.
    void MainIcon()
    {
        QSvgRenderer Svg(Source + QStringLiteral("/data/icons/orvane.svg"));
        QVERIFY(Svg.isValid());
        QCOMPARE(Svg.viewBox(), QRect(0, 0, 32, 32));
        const QIcon Icon = Orvane::MainIcon();
        QVERIFY(!Icon.isNull());
        for (int Size : {16, 32}) {
            QImage Png(Source + QStringLiteral("/data/icons/orvane-%1.png").arg(Size));
            QCOMPARE(Argb(Icon.pixmap(QSize(Size, Size), 1.0).toImage()), Argb(Png));
        }
        const QImage Big = Argb(Icon.pixmap(QSize(128, 128), 1.0).toImage());
        QCOMPARE(Big.size(), QSize(128, 128));
        QCOMPARE(Big.pixel(110, 110), qRgb(255, 0, 0));
    }

    // What the window shows at start was drawn at build time: the same pixels
    // as Qt's SVG engine draws from the file now (or, at 16 and 32 for the
    // window icon, the PNG's own), greyed out the same way when disabled; any
    // other size is the drawing's.
    void PrerenderedIcons()
    {
        auto Premultiplied = [](const QPixmap& P) {
            return P.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QSet<QString> Keys;
        for (int I = 0; I < Orvane::PrerenderedImageCount; ++I) {
            const Orvane::TPrerenderedImage& Image = Orvane::PrerenderedImages[I];
            const QString Key = QString::fromLatin1(Image.Key);
            const QSize Size(Image.Size, Image.Size);
            Keys.insert(Key);
            const QIcon Ours = Orvane::PrerenderedIcon(Key), Drawn(Key);
            QVERIFY2(Ours.availableSizes().contains(Size), Image.Key);
            // For the hand-placed pixels, the engine Qt gives a PNG file.
            const QIcon Reference = Image.Premultiplied
                                        ? Drawn
                                        : QIcon(Source + QStringLiteral("/data/icons/orvane-%1.png").arg(Image.Size));
            for (QIcon::Mode Mode : {QIcon::Normal, QIcon::Disabled})
                QCOMPARE(Premultiplied(Ours.pixmap(Size, 1.0, Mode)), Premultiplied(Reference.pixmap(Size, 1.0, Mode)));
        }
        QCOMPARE(Keys.size(), 6);
        for (const QString& Key : Keys)
            QCOMPARE(Premultiplied(Orvane::PrerenderedIcon(Key).pixmap(QSize(24, 24), 1.0)),
                     Premultiplied(QIcon(Key).pixmap(QSize(24, 24), 1.0)));
    }

    // The committed images are what the script draws now.
    void IconsUpToDate()
    {
        QTemporaryDir Tmp;
        QVERIFY_RUN(
            Run(QStringLiteral(ORVANE_PYTHON), {Source + QStringLiteral("/data/icons/make-icons.py"), Tmp.path()}));
        for (const char* Name : {"orvane.svg", "orvane-16.png", "orvane-32.png", "orvane.ico"}) {
            QFile Made(Tmp.filePath(QString::fromLatin1(Name)));
            QFile Kept(Source + QStringLiteral("/data/icons/") + QString::fromLatin1(Name));
            QVERIFY(Made.open(QIODevice::ReadOnly) && Kept.open(QIODevice::ReadOnly));
            QVERIFY2(Made.readAll() == Kept.readAll(), Name);
        }
    }

    // The README's pictures can be made again: the script runs the real
    // program under an X server of its own and takes the window on each
    // page, the page rendered with its stylesheet on "Preview" only.
    void Screenshots()
    {
        for (const char* Tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty())
                QSKIP("Xvfb and xdotool are needed (./build.sh test installs them)");
        QTemporaryDir Out;
        QVERIFY_RUN(
            Run(Source + QStringLiteral("/data/screenshots/make-screenshots"), {Build, Out.path()}, {}, 120000));
        const QImage Text(Out.filePath(QStringLiteral("text.png")));
        const QImage Preview(Out.filePath(QStringLiteral("preview.png")));
        QCOMPARE(Text.size(), QSize(600, 450));
        QCOMPARE(Preview.size(), Text.size());
        // The share of a picture's pixels that pass a test.
        auto Share = [](const QImage& I, auto Test) {
            const QImage A = Argb(I);
            int Count = 0;
            for (int Y = 0; Y < A.height(); ++Y)
                for (int X = 0; X < A.width(); ++X) Count += Test(A.pixel(X, Y)) ? 1 : 0;
            return double(Count) / (A.width() * A.height());
        };
        // The header's colour, from the sample's stylesheet.
        auto Header = [](QRgb P) { return (P & 0xffffff) == 0x2f4858; };
        QVERIFY(Share(Preview, Header) > 0.05);
        QCOMPARE(Share(Text, Header), 0.0);
        // The source on the Text page: dark glyphs on the editor's white.
        QVERIFY(Share(Text, [](QRgb P) { return P == qRgb(255, 255, 255); }) > 0.5);
        QVERIFY(Share(Text, [](QRgb P) { return qGray(P) < 96; }) > 0.01);
    }

    // cmake --install puts the program, its desktop entry, metainfo and the
    // hicolor icons in place, and the desktop's own tools accept them.
    void Install()
    {
        QTemporaryDir Root;
        QVERIFY_RUN(Run(QStringLiteral(ORVANE_CMAKE),
                        {QStringLiteral("--install"), Build, QStringLiteral("--prefix"), Root.path()}));
        const QString Share = Root.path() + QStringLiteral("/share/");
        const QString Desktop = Share + QStringLiteral("applications/org.example.Orvane.desktop");
        const QString Metainfo = Share + QStringLiteral("metainfo/org.example.Orvane.metainfo.xml");
        for (const QString& F : {Root.path() + QStringLiteral("/bin/orvane"),
                                 Root.path() + QStringLiteral("/" ORVANE_MODULE_DIR "/orvane-webview.so"),
                                 Root.path() + QStringLiteral("/" ORVANE_CHECKER_FILE),
                                 Root.path() + QStringLiteral("/" ORVANE_SPELL_WORKER_FILE), Desktop, Metainfo,
                                 Share + QStringLiteral("icons/hicolor/16x16/apps/orvane.png"),
                                 Share + QStringLiteral("icons/hicolor/32x32/apps/orvane.png"),
                                 Share + QStringLiteral("icons/hicolor/scalable/apps/orvane.svg"),
                                 Share + QStringLiteral("doc/orvane/copyright")})
            QVERIFY2(QFile::exists(F), qPrintable(F));

        QVERIFY_RUN(Run(QStringLiteral("desktop-file-validate"), {Desktop}));
        QVERIFY_RUN(
            Run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), Metainfo}));
        QVERIFY_RUN(Run(QStringLiteral("appstreamcli"),
                        {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), Root.path()}));

        QFile EntryFile(Desktop);
        QVERIFY(EntryFile.open(QIODevice::ReadOnly));
        QMap<QString, QString> Entry;
        for (const QString& Line : QString::fromUtf8(EntryFile.readAll()).split(u'\n'))
            if (int Eq = Line.indexOf(u'='); Eq > 0) Entry.insert(Line.left(Eq), Line.mid(Eq + 1));
        QCOMPARE(Entry.value(QStringLiteral("Exec")), QStringLiteral("orvane %f"));
        QCOMPARE(Entry.value(QStringLiteral("Icon")), QStringLiteral("orvane"));
        QCOMPARE(Entry.value(QStringLiteral("MimeType")), QStringLiteral("text/html;application/xhtml+xml;"));

        QFile Meta(Metainfo);
        QVERIFY(Meta.open(QIODevice::ReadOnly));
        const QString M = QString::fromUtf8(Meta.readAll());
        QVERIFY(M.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
        QVERIFY(M.contains(QStringLiteral("<content_rating type=\"oars-1.1\"/>")));
        QVERIFY(M.contains(QStringLiteral("<launchable type=\"desktop-id\">org.example.Orvane.desktop</launchable>")));
    }

    // CPack's Debian package depends on the libraries the program links,
    // carries no maintainer scripts, and the program unpacked from it runs.
    void DebianPackage()
    {
        const QString Deb = Package();
        QVERIFY2(!Deb.isEmpty(), qPrintable(FPackageError));

        auto Depends = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), Deb, QStringLiteral("Depends")});
        QVERIFY_RUN(Depends);
        // The web engine's libraries are the module's, not the program's;
        // Tidy is the checker's, the JavaScript engine the script worker's,
        // Hunspell the spell worker's.
        for (const char* Lib : {"libqt6widgets6", "libqscintilla2-qt6", "libqt6svg6", "libc6",
                                "libqt6webenginewidgets6", "libtidy5deb1", "libqt6qml6", "libhunspell"})
            QVERIFY2(Depends.Out.contains(QString::fromLatin1(Lib)), qPrintable(Depends.Out));
        // The spelling check's dictionaries, any language's.
        auto Recommends = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), Deb, QStringLiteral("Recommends")});
        QVERIFY_RUN(Recommends);
        QVERIFY2(Recommends.Out.contains(QStringLiteral("hunspell-dictionary")), qPrintable(Recommends.Out));

        // Nothing to run at install or removal: the module is private, so no
        // ldconfig either.
        const QString Control = FPackageDir.filePath(QStringLiteral("control"));
        QVERIFY_RUN(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-e"), Deb, Control}));
        QCOMPARE(QDir(Control).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("control"), QStringLiteral("md5sums")}));

        const QString Root = FPackageDir.filePath(QStringLiteral("root"));
        QVERIFY_RUN(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), Deb, Root}));
        for (const char* File :
             {"/usr/share/applications/org.example.Orvane.desktop", "/usr/share/icons/hicolor/scalable/apps/orvane.svg",
              "/usr/" ORVANE_MODULE_DIR "/orvane-webview.so", "/usr/" ORVANE_CHECKER_FILE,
              "/usr/" ORVANE_SCRIPT_WORKER_FILE, "/usr/" ORVANE_SPELL_WORKER_FILE, "/usr/share/man/man1/orvane.1.gz",
              "/usr/share/doc/orvane/changelog.gz", "/usr/share/doc/orvane/copyright"})
            QVERIFY2(QFile::exists(Root + QString::fromLatin1(File)), File);
        // The problems checker, unpacked, checks a page: its answer ends
        // with the record of a check done.
        QProcess Checker;
        Checker.start(Root + QStringLiteral("/usr/" ORVANE_CHECKER_FILE),
                      {QStringLiteral("30"), QStringLiteral("1073741824"), QStringLiteral("8388608")});
        QVERIFY2(Checker.waitForStarted(), qPrintable(Checker.errorString()));
        Checker.write("<!DOCTYPE html><title>t</title><p>a<foo>b</foo>");
        Checker.closeWriteChannel();
        QVERIFY(Checker.waitForFinished(30000));
        QCOMPARE(Checker.exitCode(), 0);
        const QByteArray Answer = Checker.readAllStandardOutput();
        QVERIFY2(Answer.contains("<foo> is not recognized!"), Answer.constData());
        QVERIFY(Answer.endsWith(QByteArray("E\0\0\0\0", 5)));
        // The spell worker, unpacked, answers a hello and a check of two
        // words with en_US: the second is misspelled.
        if (QFile::exists(QStringLiteral("/usr/share/hunspell/en_US.dic"))) {
            QProcess Speller;
            QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
            Env.remove(QStringLiteral("DICPATH"));
            Speller.setProcessEnvironment(Env);
            Speller.start(Root + QStringLiteral("/usr/" ORVANE_SPELL_WORKER_FILE), {QStringLiteral("1073741824")});
            QVERIFY2(Speller.waitForStarted(), qPrintable(Speller.errorString()));
            static const char Request[] = "H\1\0\0\0\5\0\0\0en_US\0\0\0\0"
                                          "C\2\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\2\0\0\0"
                                          "\0\0\0\0\5\0\0\0hello\0\0\0\0\5\0\0\0wrold";
            Speller.write(Request, sizeof Request - 1);
            Speller.closeWriteChannel();
            QVERIFY(Speller.waitForFinished(30000));
            QCOMPARE(Speller.exitCode(), 0);
            QCOMPARE(Speller.readAllStandardOutput(), QByteArray("D\1\0\0\0K\2\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0", 5 + 17));
        }
        // As every program's --version: no window, so no display needed.
        auto Version = Run(Root + QStringLiteral("/usr/bin/orvane"), {QStringLiteral("--version")}, {}, 10000, true);
        QVERIFY_RUN(Version);
        QCOMPARE(Version.Out.split(u'\n').first(), QStringLiteral("Orvane 1.0.0.248"));
    }

    // Debian's own checker, as a user would run it on the package, finds
    // no error and nothing to warn about.
    void Lintian()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
            QSKIP("lintian is needed (./build.sh test installs it)");
        const QString Deb = Package();
        QVERIFY2(!Deb.isEmpty(), qPrintable(FPackageError));
        auto Check = Run(QStringLiteral("lintian"),
                         {QStringLiteral("--no-cfg"), QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                          QStringLiteral("--info"), Deb},
                         {}, 120000);
        QVERIFY2(Check.Code == 0, qPrintable(Check.Out + Check.Err));
        static const QRegularExpression Complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
        QVERIFY2(!Check.Out.contains(Complaint), qPrintable(Check.Out));
    }

    // The manual page reads without a complaint from man or groff, the
    // whatis index finds its name line, its version is the program's, and
    // it names the same options as --help.
    void ManualPage()
    {
        const QString Page = Source + QStringLiteral("/data/orvane.1");
        for (const char* Tool : {"man", "groff", "lexgrog"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty())
                QSKIP("man, groff and lexgrog are needed (man-db, groff-base; ./build.sh test installs them)");

        auto Groff =
            Run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), Page});
        QVERIFY_RUN(Groff);
        QVERIFY2(Groff.Err.isEmpty(), qPrintable(Groff.Err));

        QProcess Man;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        Env.remove(QStringLiteral("MANPAGER"));
        Env.remove(QStringLiteral("PAGER"));
        Man.setProcessEnvironment(Env);
        Man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"), Page});
        QVERIFY(Man.waitForFinished(30000));
        const QString Err = QString::fromUtf8(Man.readAllStandardError());
        const QString Text = QString::fromUtf8(Man.readAllStandardOutput());
        QCOMPARE(Man.exitCode(), 0);
        QVERIFY2(Err.isEmpty(), qPrintable(Err));

        auto Whatis = Run(QStringLiteral("lexgrog"), {Page});
        QVERIFY_RUN(Whatis);
        QVERIFY2(Whatis.Out.contains(QStringLiteral(": \"orvane - ")), qPrintable(Whatis.Out));

        QFile SourceFile(Page);
        QVERIFY(SourceFile.open(QIODevice::ReadOnly));
        const QString Roff = QString::fromUtf8(SourceFile.readAll());
        QVERIFY(Roff.contains(QStringLiteral("\n.TH ORVANE 1 2026-01-15 \"Orvane 1.0.0.248\"")));

        // The options --help lists, and the tags of the paragraphs in the
        // page's OPTIONS section.
        auto Help = Run(Build + QStringLiteral("/bin/orvane"), {QStringLiteral("--help")}, {}, 10000, true);
        QVERIFY_RUN(Help);
        QVERIFY(Help.Out.startsWith(QStringLiteral("Usage: orvane [--goto=LINE[:COLUMN]] [FILE]\n")));
        QVERIFY(Text.contains(QStringLiteral("\n       orvane [--goto=LINE[:COLUMN]] [FILE]\n")));
        QStringList HelpOptions, PageOptions;
        static const QRegularExpression HelpOption(QStringLiteral("^  (--?[a-z-]+)"),
                                                   QRegularExpression::MultilineOption);
        for (auto M = HelpOption.globalMatch(Help.Out); M.hasNext();) HelpOptions << M.next().captured(1);
        const int From = Roff.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
        const int To = Roff.indexOf(QStringLiteral("\n.SH "), From + 1);
        QVERIFY(From > 0 && To > From);
        // An option that takes a value (--goto=LINE) is set in bold and italics.
        static const QRegularExpression PageOption(QStringLiteral("^\\.TP\n\\.BI? ((\\\\-)+[a-z-]*)[=\n]"),
                                                   QRegularExpression::MultilineOption);
        for (auto M = PageOption.globalMatch(Roff.mid(From, To - From)); M.hasNext();)
            PageOptions << M.next().captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        QVERIFY(!HelpOptions.isEmpty());
        QCOMPARE(PageOptions, HelpOptions);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_Desktop.moc"

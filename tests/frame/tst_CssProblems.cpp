// The checks the script worker runs: a stylesheet's CSS by css-tree, the
// CSS of a page's style elements and attributes at the page's places beside
// Tidy's rows, a script's syntax; a worker that crashes, hangs or is not
// there gives one row; and the editor itself does not link the engine.
#include "frames/HtmFrame.h"
#include "frames/problems/CssCheck.h"
#include "frames/problems/HtmlCheck.h"
#include "frames/script/ScriptWorker.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {

std::string Describe(const TProblem& P)
{
    const char* Kind = P.Kind == TProblemKind::Error ? "Error" : P.Kind == TProblemKind::Warning ? "Warning" : "Script";
    return std::string(Kind) + " " + std::to_string(P.Line) + ":" + std::to_string(P.Column) + " " + P.Message;
}

QStringList Described(const std::vector<TProblem>& Found)
{
    QStringList L;
    for (const TProblem& P : Found) L << QString::fromStdString(Describe(P));
    return L;
}

// The worker the jobs start, for as long as it lives.
struct TWorkerAs {
    const std::string Was = ScriptWorkerProgram();
    explicit TWorkerAs(const std::string& Path) { SetScriptWorkerProgram(Path); }
    ~TWorkerAs() { SetScriptWorkerProgram(Was); }
};

const char* const Page =
    "<!DOCTYPE html>\r\n<html><head><title>t</title>\r\n"
    "<style>\r\n  p { colr: red; }\r\n  b { color: bluu }\r\n</style></head>\r\n"
    "<body><p style=\"margin: 1px; widht: 2px\">x</p>\r\n"
    "<foo>y</foo><!-- <p style=\"colr: 1\"> --><script>var s = '<p style=\"colr: 2\">';</script>\r\n"
    "<p>\xc3\xa9<span style='color: #12'>z</span></p></body></html>\r\n";

} // namespace

class TestCssProblems : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;

private Q_SLOTS:
    void Stylesheet_data()
    {
        QTest::addColumn<QByteArray>("Css");
        QTest::addColumn<QStringList>("Expected");
        QTest::newRow("unknown property")
            << QByteArray("a {\r\n  colr: red;\r\n}\r\n") << QStringList{"Warning 2:3 Unknown property: colr"};
        QTest::newRow("a value the property does not take")
            << QByteArray("a { color: bluu; margin: 1px 2px 3px 4px 5px }\n")
            << QStringList{"Warning 1:12 Invalid value for color: bluu",
                           "Warning 1:42 Invalid value for margin: 1px 2px 3px 4px 5px"};
        QTest::newRow("syntax errors") << QByteArray("a { color red; width: 1px }\n}} b { x")
                                       << QStringList{"Error 1:11 Colon is expected", "Error 2:1 Selector is expected",
                                                      "Error 2:9 Colon is expected"};
        QTest::newRow("columns count characters")
            << QByteArray("a::before { content: \"\xc3\xa9\xf0\x9f\x98\x80\"; colr: 1 }")
            << QStringList{"Warning 1:28 Unknown property: colr"};
        QTest::newRow("a fine sheet")
            << QByteArray(
                   ":root { --main: #1e90ff; --pair: 1px 2px; --any: {a b} }\n"
                   "a { color: var(--main); margin: var(--pair) auto; -webkit-appearance: none;\n"
                   "  -moz-osx-font-smoothing: grayscale; display: -webkit-box; aspect-ratio: 16 / 9;\n"
                   "  background: linear-gradient(to right, red, rgb(0 0 0 / 50%)); container-type: inline-size }\n"
                   "@media (min-width: 40em) { a:hover { transition: opacity .3s ease-in-out } }\n"
                   "@supports (display: grid) { .g { grid-template-columns: repeat(3, 1fr) } }\n")
            << QStringList{};
    }
    void Stylesheet()
    {
        QFETCH(QByteArray, Css);
        QFETCH(QStringList, Expected);
        std::vector<TProblem> Found;
        QVERIFY(CheckStylesheet(Css.toStdString(), Found));
        QCOMPARE(Described(Found), Expected);
        // Through the check a frame starts.
        TProblemCheck Check;
        QStringList Heard{"none"};
        Check.Start(
            Css.toStdString(), "/x.css", [&](std::vector<TProblem> F) { Heard = Described(F); },
            TCheckedAs::Stylesheet);
        QTRY_COMPARE(Heard, Expected);
    }

    // The page's CSS at the page's lines and columns, among Tidy's rows;
    // none from a comment or a script's text.
    void PageCss()
    {
        std::vector<TProblem> Found;
        QVERIFY(CheckHtml(Page, FDir.filePath(QStringLiteral("page.html")).toStdString(), Found));
        QCOMPARE(Described(Found),
                 (QStringList{"Warning 4:7 Unknown property: colr", "Warning 5:14 Invalid value for color: bluu",
                              "Warning 7:30 Unknown property: widht", "Error 8:1 <foo> is not recognized!",
                              "Warning 8:1 discarding unexpected <foo>", "Warning 8:7 discarding unexpected </foo>",
                              "Warning 9:25 Invalid value for color: #12"}));
    }

    // The same through the frame and the panel's rules: after the load.
    void FrameListsCssWithTidy()
    {
        const std::string Path = FDir.filePath(QStringLiteral("frame.html")).toStdString();
        WriteBytes(Path, "<!DOCTYPE html>\r\n<title>t</title>\r\n<p style=\"colr: red\">x</p>\r\n");
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(Path);
        QTRY_COMPARE(Described(Frame.Problems()), QStringList{"Warning 3:11 Unknown property: colr"});
    }

    void Script_data()
    {
        QTest::addColumn<QByteArray>("Script");
        QTest::addColumn<QStringList>("Expected");
        QTest::newRow("syntax error") << QByteArray("var a = 1;\r\nvar b = ;\r\n")
                                      << QStringList{"Error 2:0 SyntaxError: Expected token `numeric literal'"};
        QTest::newRow("fine") << QByteArray("function f(x) { return `a${x}b`; }\nclass C { m() { return 1 } }\n")
                              << QStringList{};
        // Compiled, never run: a loop without end, or one that would
        // replace what the checks use, does nothing.
        QTest::newRow("not run") << QByteArray("function Array() {}\nvar csstree = 1;\nwhile (true) {}\n")
                                 << QStringList{};
    }
    void Script()
    {
        QFETCH(QByteArray, Script);
        QFETCH(QStringList, Expected);
        std::vector<TProblem> Found;
        QVERIFY(CheckScript(Script.toStdString(), false, Found));
        QCOMPARE(Described(Found), Expected);
        // The CSS checks after it are as before.
        Found.clear();
        QVERIFY(CheckStylesheet("a { colr: 1 }", Found));
        QCOMPARE(Described(Found), QStringList{"Warning 1:5 Unknown property: colr"});
    }

    // A worker that ends in any other way than with its answer, never
    // answers, or is not there: one row; the next job has a worker again.
    void BrokenWorkerGivesOneRow_data()
    {
        QTest::addColumn<QString>("Script");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("killed by a signal") << "kill -SEGV $$"
                                            << "Error 0:0 The check stopped: the script worker crashed";
        QTest::newRow("ends without its answer") << "exit 0"
                                                 << "Error 0:0 The check stopped: the script worker crashed";
        QTest::newRow("not records") << "echo Hello; exec sleep 600"
                                     << "Error 0:0 The check stopped: the script worker crashed";
        QTest::newRow("hangs") << "exec sleep 600"
                               << "Error 0:0 The check stopped: the script worker ran out of time";
        QTest::newRow("not there") << ""
                                   << "";
    }
    void BrokenWorkerGivesOneRow()
    {
        QFETCH(QString, Script);
        QFETCH(QString, Expected);
        const std::string Program = FDir.filePath(QStringLiteral("worker")).toStdString();
        QFile::remove(QString::fromStdString(Program));
        if (!Script.isEmpty()) {
            WriteBytes(Program, "#!/bin/sh\n" + Script.toStdString() + "\n");
            QVERIFY(QFile::setPermissions(QString::fromStdString(Program), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            Expected = QString::fromStdString("Error 0:0 The stylesheet could not be checked: " + Program +
                                              ": No such file or directory");
        }
        TScriptLimits Limits;
        Limits.Time = std::chrono::milliseconds(500);
        {
            TWorkerAs As(Program);
            std::vector<TProblem> Found;
            QVERIFY(CheckStylesheet("a { colr: red }", Found, nullptr, Limits));
            QCOMPARE(Described(Found), QStringList{Expected});
            // In a page, Tidy's rows stay and the CSS part says why it stopped.
            Found.clear();
            TCheckLimits PageLimits;
            PageLimits.Time = Limits.Time;
            QVERIFY(CheckHtml("<!DOCTYPE html><title>t</title><p style=\"colr: 1\">x<foo></foo>",
                              FDir.filePath(QStringLiteral("p.html")).toStdString(), Found, nullptr, PageLimits));
            QString ForPage = Expected;
            ForPage.replace(QLatin1String("The check stopped"), QLatin1String("The CSS check stopped"))
                .replace(QLatin1String("The stylesheet could"), QLatin1String("The CSS could"));
            QCOMPARE(Described(Found).first(), ForPage);
            QVERIFY(Described(Found).contains(QStringLiteral("Error 1:52 <foo> is not recognized!")));
        }
        std::vector<TProblem> Found;
        QVERIFY(CheckStylesheet("a { colr: red }", Found));
        QCOMPARE(Described(Found), QStringList{"Warning 1:5 Unknown property: colr"});
    }

    // The worker stays up between jobs, and a job cancelled while it runs
    // ends it (the next job starts another).
    void WorkerStaysUpAndCancelEndsIt()
    {
        std::vector<TProblem> Found;
        QVERIFY(CheckStylesheet("a { color: red }", Found));
        const int First = ScriptWorkerProcess();
        QVERIFY(First > 0);
        QVERIFY(CheckStylesheet("b { color: blue }", Found));
        QCOMPARE(ScriptWorkerProcess(), First);
        std::atomic<bool> Cancel{true};
        QVERIFY(!CheckStylesheet("c { color: blue }", Found, &Cancel));
        QVERIFY(Found.empty());
    }

    // The editor's own binary does not link the JavaScript engine; only the
    // worker does.
    void EditorDoesNotLinkTheEngine()
    {
        auto Needed = [](const QString& File) {
            QProcess P;
            P.start(QStringLiteral("readelf"), {QStringLiteral("-d"), File});
            if (!P.waitForFinished(30000) || P.exitCode() != 0) return QString();
            return QString::fromUtf8(P.readAllStandardOutput());
        };
        const QString Editor = Needed(QStringLiteral(ORVANE_PROGRAM));
        QVERIFY2(Editor.contains(QLatin1String("libQt6Widgets")), qPrintable(Editor));
        QVERIFY2(!Editor.contains(QLatin1String("libQt6Qml")), qPrintable(Editor));
        QVERIFY(Needed(QString::fromStdString(ScriptWorkerProgram())).contains(QLatin1String("libQt6Qml")));
    }
};

QTEST_MAIN(TestCssProblems)
#include "tst_CssProblems.moc"

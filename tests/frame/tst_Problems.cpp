// The page's problems: what the check finds in small documents (Tidy's
// words, our filter of its HTML5 gaps, the missing files), and the HTML
// frame around it: cancelled by an edit, shown only for the saved text,
// a problem's place in the editor, a clean page with none, and the
// script errors of the page.
#include "files/SysSeam.h"
#include "frames/HtmFrame.h"
#include "frames/problems/HtmlCheck.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <thread>

using namespace Orvane;
using namespace TestSupport;

namespace {

// Gives one line such as "Warning 4:1 Missing file gone.png", so that a row in a table can state
// kind, place and message at once. A kind that is neither Error nor Warning reads as Script.
std::string Describe(const TProblem& P)
{
    const char* Kind = P.Kind == TProblemKind::Error ? "Error" : P.Kind == TProblemKind::Warning ? "Warning" : "Script";
    std::string S = std::string(Kind) + " " + std::to_string(P.Line) + ":" + std::to_string(P.Column) + " ";
    // A file is named only when the problem has one: script errors of another file do, those of
    // the page itself do not.
    if (!P.File.empty()) S += "[" + P.File + "] ";
    return S + P.Message;
}

QStringList Described(const std::vector<TProblem>& Found)
{
    QStringList L;
    for (const TProblem& P : Found) L << QString::fromStdString(Describe(P));
    return L;
}

const char* const Head = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
const char* const Tail = "\r\n</body></html>\r\n";

struct TCase {
    const char* Row;
    // Null means the row is not wrapped at all: Check_data then puts in a page of its own, with
    // the optional tags left out.
    const char* Body; // between Head and Tail, from line 3
    // In the order the check lists them, which is compared too.
    QStringList Expected;
};

// The page is <root>/sub/page.html; beside it here.png and "my pic.png",
// above it up.css.
const TCase Cases[] = {
    {"clean page", "<p>Hello <b>world</b></p>", {}},
    {"unclosed element", "<div><p>x</p>", {"Warning 3:1 missing </div>"}},
    {"misnested elements",
     "<p><b><i>q</b></i></p>",
     {"Warning 3:7 replacing unexpected b with </b>", "Warning 3:15 inserting implicit <i>"}},
    {"unknown element and attribute",
     "<p>a</p>\r\n<foo>x</foo><p zork=\"1\">y</p>",
     {"Error 4:1 <foo> is not recognized!", "Warning 4:1 discarding unexpected <foo>",
      "Warning 4:7 discarding unexpected </foo>", "Warning 4:13 <p> proprietary attribute \"zork\""}},
    {"duplicate id and missing alt",
     "<p id=\"a\">1</p><p id=\"a\">2</p><img src=\"here.png\">",
     {"Warning 3:16 <p> anchor \"a\" already defined", "Warning 3:31 <img> lacks \"alt\" attribute"}},
    {"obsolete element",
     "<center>c</center><p align=\"left\">x</p>",
     {"Error 3:1 <center> element not available in HTML5", "Error 3:19 <p> attribute \"align\" not allowed for HTML5"}},
    {"columns count characters, tabs as one",
     "<p>\t\xc3\xa9\t<foo>x</foo></p>",
     {"Error 3:7 <foo> is not recognized!", "Warning 3:7 discarding unexpected <foo>",
      "Warning 3:13 discarding unexpected </foo>"}},
    // Tidy's HTML5 gaps, filtered.
    {"template content is a browser's own",
     "<table><template><tr><td>1</td></tr></template></table>\r\n"
     "<ul><template><li>a</li></template></ul><p>after</p>",
     {}},
    {"elements newer than Tidy", "<search><p>s</p></search><slot></slot>", {}},
    {"custom elements and empty ones", "<my-widget>x</my-widget><span></span><p></p>", {}},
    {"left-out optional tags", nullptr, {}},
    // Local references.
    {"files beside and above exist",
     "<img src=\"here.png\" alt=\"\"><link rel=\"stylesheet\" href=\"../up.css\">"
     "<img src=\"my%20pic.png\" alt=\"\"><a href=\"here.png?v=1#top\">x</a><a href=\"#top\">t</a>"
     "<a href=\"https://example.org/gone.png\">w</a><img src=\"data:image/png;base64,AA==\" alt=\"\">"
     "<a href=\"mailto:a@b.c\">m</a><a href=\"//host/gone.png\">n</a>",
     {}},
    {"missing files beside and above",
     "<img src=\"gone.png\" alt=\"\">\r\n<a href=\"../gone.html\">x</a>\r\n"
     "<video poster=\"nope.jpg\" src=\"here.png\"></video><form action=\"send.cgi\"></form>",
     {"Warning 3:1 Missing file gone.png", "Warning 4:1 Missing file ../gone.html", "Warning 5:1 Missing file nope.jpg",
      "Warning 5:49 Missing file send.cgi"}},
    {"srcset candidates",
     "<img alt=\"\" src=\"here.png\" srcset=\"here.png 1x, gone-2x.png 2x,gone-3x.png 3x\">",
     {"Warning 3:1 Missing file gone-2x.png", "Warning 3:1 Missing file gone-3x.png"}},
    {"url() in a style element and attribute",
     "<style>\r\np { background: url(here.png) }\r\n  div { background: url(\"gone.png\") }\r\n</style>"
     "<p style=\"background: url('../none.png')\">x</p>",
     {"Warning 3:1 found <style> tag in <body>! fix-style-tags: yes to move.", "Warning 5:21 Missing file gone.png",
      "Warning 6:9 Missing file ../none.png"}},
    {"absolute paths and file URLs",
     "<img src=\"/no-such-orvane-folder/a.png\" alt=\"\"><img src=\"file:///no-such-orvane-folder/b%20c.png\" alt=\"\">"
     "<img src=\"file://elsewhere/no-such.png\" alt=\"\">",
     {"Warning 3:1 Missing file /no-such-orvane-folder/a.png",
      "Warning 3:48 Missing file file:///no-such-orvane-folder/b%20c.png"}},
    {"a base element's address is not the folder's",
     "<base href=\"https://example.org/\"><img src=\"gone.png\" alt=\"\">",
     {}},
    {"a template in a script's text is text",
     "<script>var t = '<template>';</script>\r\n<foo>x</foo>",
     {"Error 4:1 <foo> is not recognized!", "Warning 4:1 discarding unexpected <foo>",
      "Warning 4:7 discarding unexpected </foo>"}},
    {"template references are not the page's", "<template><img src=\"gone.png\" alt=\"\"></template>", {}},
};

// A page of Size bytes or more, as written by hand: paragraphs, links,
// a fault here and there.
std::string LongPage(size_t Size)
{
    std::string Body = Head;
    // The size is tested before each paragraph is added, so the page passes Size by less than one
    // paragraph before the tail. The number in each link keeps the paragraphs from being all
    // alike.
    for (int N = 0; Body.size() < Size; ++N)
        Body += "<p>Some text <a href=\"#p" + std::to_string(N) + "\">a link</a> <foo>x</foo></p>\r\n";
    return Body + Tail;
}

// The checker the check starts, for as long as it lives.
struct TCheckerAs {
    // Taken as the member is set up, before the constructor's body puts in the new path, so it
    // holds the one to go back to.
    const std::string Was = CheckerProgram();
    explicit TCheckerAs(const std::string& Path) { SetCheckerProgram(Path); }
    // Restored even when a QVERIFY or QCOMPARE returns early from the test; otherwise the tests
    // after it would run with the wrong checker.
    ~TCheckerAs() { SetCheckerProgram(Was); }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

} // namespace

// Some slots call CheckHtml directly, others go through TProblemCheck, which answers later by a
// callback, and the rest through a whole THtmFrame. What answers later is awaited with QTRY
// macros, which keep the event loop turning; a plain compare there would look too early.
class TestProblems : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    // Shared by the slots. Those that use a frame write the file first with the content they need,
    // while the direct checks take only its path, as the place from which relative references are
    // resolved.
    std::string FPage;

    std::string Page(const char* Body) const { return std::string(Head) + Body + Tail; }

private Q_SLOTS:
    // Run once, before any table is filled, so the data functions can already use FPage. The page
    // itself is not written here, only the files it may refer to.
    void initTestCase()
    {
        const std::string Root = FDir.path().toStdString();
        QVERIFY(QDir().mkpath(FDir.filePath(QStringLiteral("sub"))));
        WriteBytes(Root + "/sub/here.png", "png");
        // The space in the name is for the reference "my%20pic.png", which is found only if it is
        // decoded before the look at the disk.
        WriteBytes(Root + "/sub/my pic.png", "png");
        WriteBytes(Root + "/up.css", "p{}");
        FPage = Root + "/sub/page.html";
    }

    void Check_data()
    {
        QTest::addColumn<QByteArray>("Html");
        QTest::addColumn<QStringList>("Expected");
        for (const TCase& C : Cases) {
            // Line breaks here are LF alone, where Head and Tail have CR LF.
            const std::string Html =
                C.Body ? Page(C.Body) : std::string("<!DOCTYPE html>\n<title>t</title>\n<p>one\n<p>two\n");
            QTest::newRow(C.Row) << QByteArray::fromStdString(Html) << C.Expected;
        }
    }
    void Check()
    {
        QFETCH(QByteArray, Html);
        QFETCH(QStringList, Expected);
        std::vector<TProblem> Found;
        // True says the check was carried through and not cancelled. It says nothing about the
        // page, nor about the checker: the rows of BrokenCheckerGivesOneRow get true as well.
        QVERIFY(CheckHtml(Html.toStdString(), FPage, Found));
        QCOMPARE(Described(Found), Expected);
    }

    void TooLargeIsNotChecked()
    {
        std::vector<TProblem> Found;
        // One byte past the limit. The answer is a row at 0:0, the place used where a message
        // belongs to no line.
        QVERIFY(CheckHtml(std::string(ProblemCheckLimit + 1, 'x'), FPage, Found));
        QCOMPARE(Described(Found), QStringList{"Warning 0:0 The document is larger than 16 MB and was not checked"});
    }

    void ListHasALimit()
    {
        std::string Body;
        for (size_t I = 0; I < ProblemListLimit + 200; ++I) Body += "<img src=\"gone.png\" alt=\"\">\r\n";
        std::vector<TProblem> Found;
        QVERIFY(CheckHtml(Page(Body.c_str()), FPage, Found));
        // The limit counts the problems proper; the closing row comes on top of it.
        QCOMPARE(Found.size(), ProblemListLimit + 1);
        QCOMPARE(Describe(Found[ProblemListLimit - 1]), "Warning 1002:1 Missing file gone.png");
        QCOMPARE(Describe(Found.back()), "Warning 0:0 200 more problems are not listed; the first 1000 are");
    }

    void CancelledCheckStops()
    {
        // Set before the call, so the outcome does not depend on timing: the check must give up
        // and return false.
        std::atomic<bool> Cancel{true};
        std::vector<TProblem> Found;
        QVERIFY(!CheckHtml(Page("<div><foo>"), FPage, Found, &Cancel));
    }

    // The frame: checked after a load, only while asked, and cleared with
    // the document.
    void FrameChecksAfterLoadAndSave()
    {
        WriteBytes(FPage, Page("<p>a</p>\r\n<img src=\"gone.png\" alt=\"\">"));
        THtmFrame Frame;
        QSignalSpy Changes(&Frame, &TFileFrame::OnProblemsChange);
        Frame.LoadFile(FPage);
        // One turn of the event loop, so that a check put off until then would have its chance to
        // show.
        QTest::qWait(0);
        QVERIFY(Frame.Problems().empty()); // not asked for: no check at all
        // The page is loaded already, so turning the check on has to start one by itself.
        Frame.SetProblemsChecked(true);
        QTRY_COMPARE(Described(Frame.Problems()), QStringList{"Warning 4:1 Missing file gone.png"});
        TMemo* Memo = Frame.Form()->HtmMemo;
        QVERIFY(Memo->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 3UL) != 0);
        // The margin that shows the marks has a width only while there are problems; it is back at
        // 0 further down.
        QVERIFY(Memo->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 1UL) > 0);
        // Mended and saved: the next check finds none, and the marks go.
        Memo->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, Page("<p>a</p>").c_str());
        // The save is what starts the next check, since setting the text is an edit and an edit
        // only cancels.
        Frame.SaveFile(FPage);
        QTRY_VERIFY(Frame.Problems().empty());
        QCOMPARE(Memo->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 1UL), 0L);
        // At least one change when the row came and one when it went.
        QVERIFY(Changes.count() >= 2);
        Frame.SetProblemsChecked(false);
        // A page sure to give rows, so that an empty list means no check was made. The wait leaves
        // time for a row to turn up.
        WriteBytes(FPage, Page("<foo>"));
        Frame.LoadFile(FPage);
        QTest::qWait(50);
        QVERIFY(Frame.Problems().empty());
    }

    // A check that was cancelled, or replaced by another, never answers.
    void CancelledCheckNeverAnswers()
    {
        // Declared outside the block: the callbacks hold references to them, so they must outlive
        // the check.
        int First = 0, Second = 0;
        {
            TProblemCheck Check;
            Check.Start(Page("<foo>"), FPage, [&](std::vector<TProblem>) { ++First; });
            // Running() is false as soon as Cancel returns, without waiting for the work to wind
            // down.
            Check.Cancel();
            QVERIFY(!Check.Running());
            // Replaced by the next Start without a Cancel between them. The two pages differ in
            // their rows, so the answer also shows which of them was checked.
            Check.Start(Page("<div>"), FPage, [&](std::vector<TProblem>) { ++First; });
            Check.Start(Page("<center>c</center>"), FPage, [&](std::vector<TProblem> Found) {
                ++Second;
                QCOMPARE(Described(Found), QStringList{"Error 3:1 <center> element not available in HTML5"});
            });
            QTRY_COMPARE(Second, 1);
        } // its threads joined
        // An answer still queued from the first two would be delivered here and counted in First.
        QCoreApplication::processEvents();
        QCOMPARE(First, 0);
        QCOMPARE(Second, 1);
    }

    void EditCancelsTheFramesCheck()
    {
        // Large enough that the check is still running when the edit comes.
        std::string Body;
        // 20,000 lines, each with an element Tidy does not know: a check that got through would
        // leave "<foo>" in its rows.
        for (int I = 0; I < 20000; ++I) Body += "<div><foo>x</foo></div>\r\n";
        WriteBytes(FPage, Page(Body.c_str()));
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        // Notes the rows at every change and not just at the end, so an old answer shown briefly
        // and then replaced is caught as well.
        QStringList Seen;
        connect(&Frame, &TFileFrame::OnProblemsChange, this, [&] { Seen << Described(Frame.Problems()); });
        Frame.LoadFile(FPage);
        TMemo* Memo = Frame.Form()->HtmMemo;
        Memo->setFocus();
        QTest::keyClick(Memo, Qt::Key_A);
        // Makes sure the key really changed the text. If it had gone nowhere, nothing would have
        // cancelled the check and the rest would prove little.
        QVERIFY(Frame.Modified());
        Memo->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, Page("<center>c</center>").c_str());
        Frame.SaveFile(FPage);
        QTRY_COMPARE(Described(Frame.Problems()), QStringList{"Error 3:1 <center> element not available in HTML5"});
        QVERIFY2(!Seen.join('\n').contains(QLatin1String("<foo>")), qPrintable(Seen.join('\n')));
    }

    // Tidy recurses once per open element: a page nested deeply enough
    // overflows any stack it is given. The check ends, with one row saying
    // why, and the program goes on.
    void DeepNestingStopsTheCheckOnly_data()
    {
        QTest::addColumn<QByteArray>("Html");
        QTest::addColumn<QStringList>("Expected");
        // The tags are never closed, so every repeat adds to the depth: the second row opens three
        // elements at a time.
        auto Repeated = [](const char* Unit, int Times) {
            QByteArray B;
            for (int I = 0; I < Times; ++I) B += Unit;
            return B;
        };
        const QStringList Stopped{"Error 0:0 The check stopped: the page is nested too deeply"};
        QTest::newRow("100,000 div") << Repeated("<div>", 100000) << Stopped;
        QTest::newRow("50,000 table tr td") << Repeated("<table><tr><td>", 50000) << Stopped;
    }
    void DeepNestingStopsTheCheckOnly()
    {
        QFETCH(QByteArray, Html);
        QFETCH(QStringList, Expected);
        WriteBytes(FPage, Html.toStdString());
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(FPage);
        // Tidy takes its time over such a page before it gives up.
        QTRY_COMPARE_WITH_TIMEOUT(Described(Frame.Problems()), Expected, 90000);
        // The editor is still there, with its text.
        QCOMPARE(Frame.Form()->HtmMemo->TextLength(), size_t(Html.size()));
    }

    // Each limit, reached for real: one row, nothing else.
    void LimitStopsTheCheck_data()
    {
        QTest::addColumn<QByteArray>("Html");
        QTest::addColumn<int>("TimeMs");
        QTest::addColumn<qulonglong>("Memory");
        QTest::addColumn<qulonglong>("Stack");
        QTest::addColumn<QString>("Expected");
        // The defaults. Each row lowers one limit far below what its page needs and leaves the
        // other two, so it is known which one stopped the check.
        const TCheckLimits D;
        const auto Time = int(D.Time.count());
        // About 1 MB of page against 10 milliseconds.
        QTest::newRow("time") << QByteArray::fromStdString(LongPage(1 << 20)) << 10 << qulonglong(D.Memory)
                              << qulonglong(D.Stack) << "Error 0:0 The check stopped: the checker ran out of time";
        // About 4 MB of page against 32 MB of address space.
        QTest::newRow("memory") << QByteArray::fromStdString(LongPage(4 << 20)) << Time << qulonglong(32) * 1024 * 1024
                                << qulonglong(D.Stack) << "Error 0:0 The check stopped: the checker ran out of memory";
        // 5,000 open elements are far fewer than the 100,000 of the test above; with a stack of
        // 128 KB they are enough.
        QByteArray Nested;
        for (int I = 0; I < 5000; ++I) Nested += "<div>";
        QTest::newRow("stack") << Nested << Time << qulonglong(D.Memory) << qulonglong(128) * 1024
                               << "Error 0:0 The check stopped: the page is nested too deeply";
    }
    void LimitStopsTheCheck()
    {
        QFETCH(QByteArray, Html);
        QFETCH(int, TimeMs);
        QFETCH(qulonglong, Memory);
        QFETCH(qulonglong, Stack);
        QFETCH(QString, Expected);
        // Only the memory row differs from the default here, so it alone is skipped and the time
        // and stack rows still run.
        if (UnderAddressSanitizer && Memory != TCheckLimits().Memory)
            QSKIP("AddressSanitizer's shadow memory leaves no room for an address space limit");
        TCheckLimits Limits;
        Limits.Time = std::chrono::milliseconds(TimeMs);
        Limits.Memory = size_t(Memory);
        Limits.Stack = size_t(Stack);
        std::vector<TProblem> Found;
        // The null is the cancel flag: nothing can stop this check but its limits. Reaching one
        // still counts as an answer, so the result is true.
        QVERIFY(CheckHtml(Html.toStdString(), FPage, Found, nullptr, Limits));
        QCOMPARE(Described(Found), QStringList{Expected});
        // The same through the frame's check, limits set on it.
        TProblemCheck Check;
        // The limits have to be set before Start for the check it begins to run under them.
        Check.SetLimits(Limits);
        QStringList Heard;
        Check.Start(Html.toStdString(), FPage, [&](std::vector<TProblem> F) { Heard = Described(F); });
        QTRY_COMPARE_WITH_TIMEOUT(Heard, QStringList{Expected}, 30000);
    }

    // A checker that ends in any other way than with its answer, or never
    // answers, or is not there.
    void BrokenCheckerGivesOneRow_data()
    {
        // The body of a shell script that stands in for the checker. Empty means no such program
        // is there.
        QTest::addColumn<QString>("Script");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("killed by a signal") << "kill -SEGV $$"
                                            << "Error 0:0 The check stopped: the checker crashed";
        QTest::newRow("ends without its answer") << "exit 0"
                                                 << "Error 0:0 The check stopped: the checker crashed";
        // Three bytes and then the end: output that stops partway must not be taken for an answer,
        // even though the script ends normally.
        QTest::newRow("half an answer") << "printf 'M\\001\\000'"
                                        << "Error 0:0 The check stopped: the checker crashed";
        QTest::newRow("not records") << "echo Hello"
                                     << "Error 0:0 The check stopped: the checker crashed";
        // With exec the shell becomes the sleep, so ending that one process leaves no child
        // sleeping on for ten minutes.
        QTest::newRow("hangs") << "exec sleep 600"
                               << "Error 0:0 The check stopped: the checker ran out of time";
        QTest::newRow("not there") << ""
                                   << "";
    }
    void BrokenCheckerGivesOneRow()
    {
        QFETCH(QString, Script);
        QFETCH(QString, Expected);
        const std::string Program = FDir.filePath(QStringLiteral("checker")).toStdString();
        // The row before left a file without write permission, which could not be written again,
        // and the last row needs it gone.
        QFile::remove(QString::fromStdString(Program));
        if (!Script.isEmpty()) {
            WriteBytes(Program, "#!/bin/sh\n" + Script.toStdString() + "\n");
            // Must be executable, or the row would test a program that cannot be started instead
            // of the end its script brings about.
            QVERIFY(QFile::setPermissions(QString::fromStdString(Program), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Put together here because the message holds the path, which lies in a temporary
            // folder.
            Expected = QString::fromStdString("Error 0:0 The markup could not be checked: " + Program +
                                              ": No such file or directory");
        }
        // Lasts to the end of the slot, so the next test has the real checker again.
        TCheckerAs As(Program);
        TCheckLimits Limits;
        // Half a second, so the row "hangs" does not take the default time to end.
        Limits.Time = std::chrono::milliseconds(500);
        std::vector<TProblem> Found;
        QVERIFY(CheckHtml(Page("<foo>x</foo>"), FPage, Found, nullptr, Limits));
        QCOMPARE(Described(Found), QStringList{Expected});
    }

    // With the panel closed no checker is started at all; it is at once
    // when the panel opens.
    void CheckerStartsOnlyWhenAsked()
    {
        const std::string Ran = FDir.filePath(QStringLiteral("ran")).toStdString();
        const std::string Program = FDir.filePath(QStringLiteral("noting-checker")).toStdString();
        // Leaves an empty file as proof that it was started. It gives no answer, which does not
        // matter here: the rows are not looked at.
        WriteBytes(Program, "#!/bin/sh\n: > '" + Ran + "'\n");
        QVERIFY(QFile::setPermissions(QString::fromStdString(Program), QFile::ReadOwner | QFile::ExeOwner));
        TCheckerAs As(Program);
        WriteBytes(FPage, Page("<p>a</p>"));
        THtmFrame Frame;
        // Load and save are both moments at which a check would start if it were asked for.
        Frame.LoadFile(FPage);
        Frame.SaveFile(FPage);
        // Starting a program takes a moment, so the file's absence means something only after a
        // wait.
        QTest::qWait(200);
        QVERIFY(!Exists(Ran));
        Frame.SetProblemsChecked(true);
        // The document was loaded before, so turning the check on is enough; no second load or
        // save is needed.
        QTRY_VERIFY(Exists(Ran));
    }

    // Closing does not wait for a check: here its look at a file the page
    // names does not come back (as on a network mount that no longer
    // answers) until the test lets it.
    void ClosingDoesNotWaitForTheCheck()
    {
        WriteBytes(FPage, Page("<img src=\"far-away.png\" alt=\"\">"));
        // Lets the hook tell the threads apart. Held up on the window's own thread, the test would
        // block itself, as it is that thread which sets Release.
        const std::thread::id Window = std::this_thread::get_id();
        // Shared with the check's thread, which may outlive this function
        // should the test fail.
        struct TState {
            // Entered: the check has come to its look at the file. Release: the test lets it go
            // on. Left: it is out of the wait. They are atomic because two threads use them.
            std::atomic<bool> Entered{false}, Release{false}, Left{false};
        };
        auto State = std::make_shared<TState>();
        Sys::SetHook([State, Window](const char* Call) {
            // Holds up the first stat from another thread only: exchange returns the old value, so
            // any later call finds true and passes.
            if (std::strcmp(Call, "stat") == 0 && std::this_thread::get_id() != Window &&
                !State->Entered.exchange(true)) {
                // At most 3000 times 10 milliseconds, 30 seconds, so a failed test does not leave
                // the thread waiting for ever.
                for (int I = 0; I < 3000 && !State->Release; ++I)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                State->Left = true;
            }
            return 0;
        });
        bool StillInside = false;
        {
            THtmFrame Frame;
            Frame.SetProblemsChecked(true);
            Frame.LoadFile(FPage);
            // The frame must not close before this: with the check not yet at the file, closing at
            // once would prove nothing.
            QTRY_VERIFY_WITH_TIMEOUT(State->Entered, 20000);
        } // the frame, and its check, gone
        // Read before Release is set. If the frame's end had waited for the thread, Left would be
        // true by now; read any later, it could be true for the right reason.
        StillInside = !State->Left;
        State->Release = true;
        // 40 seconds is longer than the 30 the hook can hold, so the thread is out before the hook
        // is taken away.
        QTRY_VERIFY_WITH_TIMEOUT(State->Left, 40000);
        Sys::SetHook(nullptr);
        // Tested last, since a failure returns at once and would leave the thread held and the
        // hook in place.
        QVERIFY2(StillInside, "the frame waited for its check's thread");
        // Its answer, had it one, goes to no one.
        QTest::qWait(100);
    }

    void EditAfterResultKeepsRowsAndMarksFollowLines()
    {
        WriteBytes(FPage, Page("<p>a</p>\r\n<p>b <foo>x</foo></p>"));
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(FPage);
        QTRY_VERIFY(!Frame.Problems().empty());
        // A copy, as the list may change with the edit below.
        const TProblem First = Frame.Problems().front();
        QCOMPARE(First.Line, 4);
        // "<p>b " is five characters, so the element starts in column 6.
        QCOMPARE(First.Column, 6);
        TMemo* Memo = Frame.Form()->HtmMemo;
        // Two lines put in above it: the mark, and so the way there, move.
        Memo->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "\r\n\r\n");
        Frame.GoToProblem(0);
        QCOMPARE(Memo->CaretLine(), 6);
        QCOMPARE(Memo->CaretColumn(), 6);
    }

    void GoToProblemTurnsToTheText()
    {
        WriteBytes(FPage, Page("<p>\xc3\xa9\xc3\xa9 <foo>x</foo></p>"));
        THtmFrame Frame;
        Frame.resize(400, 300);
        Frame.show();
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(FPage);
        QTRY_VERIFY(!Frame.Problems().empty());
        // "<p>", two letters of two bytes each and a space are six characters, hence 7. A count in
        // bytes would give 9.
        QCOMPARE(Frame.Problems().front().Column, 7);
        // Turns away from the text first, so that GoToProblem has to turn back to it before the
        // caret is of any use.
        Frame.Form()->PageControl->setCurrentWidget(Frame.Form()->HtmSheet);
        Frame.GoToProblem(0);
        QCOMPARE(Frame.Form()->PageControl->currentWidget(), Frame.Form()->TextSheet);
        QCOMPARE(Frame.Form()->HtmMemo->CaretLine(), 3);
        QCOMPARE(Frame.Form()->HtmMemo->CaretColumn(), 7);
        QCOMPARE(Frame.EditState().Column, 7);
    }

    void ScriptErrorsOfThePages_data()
    {
        QTest::addColumn<int>("Level");
        QTest::addColumn<QString>("Source");
        QTest::addColumn<QString>("Expected");
        const QString Doc = QUrl::fromLocalFile(QString::fromStdString(FPage)).toString();
        const QString Lib = QUrl::fromLocalFile(FDir.filePath(QStringLiteral("sub/lib.js"))).toString();
        QString Shown = Lib;
        Shown.replace(QLatin1String("file://"), QLatin1String("preview-file://local"));
        // The page itself needs no name in the row, its own script file is named relative to the
        // page's folder, and one from the web by its full address.
        QTest::newRow("inline") << 2 << Doc << "Script 7:0 Uncaught Error: boom";
        QTest::newRow("own file") << 2 << Lib << "Script 7:0 [lib.js] Uncaught Error: boom";
        QTest::newRow("own file, shown scheme") << 2 << Shown << "Script 7:0 [lib.js] Uncaught Error: boom";
        QTest::newRow("web") << 2 << "https://example.org/x.js"
                             << "Script 7:0 [https://example.org/x.js] Uncaught Error: boom";
        // Level 2 is taken as an error; level 1 leaves no row.
        QTest::newRow("a warning is none") << 1 << Doc << "";
    }
    void ScriptErrorsOfThePages()
    {
        QFETCH(int, Level);
        QFETCH(QString, Source);
        QFETCH(QString, Expected);
        WriteBytes(FPage, Page("<p>x</p>"));
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(FPage);
        QTRY_VERIFY(!Frame.Form()->HtmMemo->Searching()); // settled
        QTest::qWait(0);
        // Called directly, as the preview would on a message, so the test does not depend on a
        // page being run.
        Frame.PageConsoleMessage(Level, QStringLiteral("Uncaught Error: boom"), 7, QUrl(Source));
        // Told again when the page is shown again: one row.
        Frame.PageConsoleMessage(Level, QStringLiteral("Uncaught Error: boom"), 7, QUrl(Source));
        QTRY_COMPARE(Described(Frame.Problems()).join('\n'), Expected);
    }

    // A page that reports errors without end: the list stops at its limit,
    // and each report past it costs nothing more.
    void ScriptErrorsHaveALimit()
    {
        WriteBytes(FPage, Page("<p>x</p>"));
        THtmFrame Frame;
        Frame.SetProblemsChecked(true);
        Frame.LoadFile(FPage);
        QTRY_VERIFY(!Frame.Form()->HtmMemo->Searching());
        QTest::qWait(0);
        const QUrl Source = QUrl::fromLocalFile(QString::fromStdString(FPage));
        // The number makes each message different. Equal ones would be merged into one row and the
        // limit would not be reached.
        for (int I = 0; I < int(ProblemListLimit) + 200; ++I)
            Frame.PageConsoleMessage(2, QStringLiteral("Uncaught Error: %1").arg(I), 7, Source);
        // Exactly the limit: here no closing row tells of the rest, unlike in the list of
        // CheckHtml.
        QCOMPARE(Frame.Problems().size(), ProblemListLimit);
        // Numbers start at 0, so the last row is 999: the first ones are kept and later ones are
        // dropped, not the other way round.
        QCOMPARE(QString::fromStdString(Frame.Problems().back().Message),
                 QStringLiteral("Uncaught Error: %1").arg(ProblemListLimit - 1));
    }
};

// Frames and editors are widgets, so this test needs the full QApplication.
QTEST_MAIN(TestProblems)
#include "tst_Problems.moc"

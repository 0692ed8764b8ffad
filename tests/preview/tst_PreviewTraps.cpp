// Pages that try to hold the user: JavaScript boxes in a loop, a script
// that never ends, a renderer that dies, files that would block whoever
// opens them. The editor stays the user's throughout.
#include "PreviewFixture.h"
#include "support/WindowTestMain.h"

#include <QMessageBox>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Orvane;
using namespace TestSupport;

class TestPreviewTraps : public QObject {
    Q_OBJECT

    std::unique_ptr<TDir> Dir;
    std::unique_ptr<TPreviewWindow> W;

    std::string Doc() const { return Dir->Path("doc.htm"); }
    void Open(const std::string& Html)
    {
        WriteBytes(Doc(), Html);
        W->Frame->LoadFile(Doc());
    }
    // Types into the editor and saves with Ctrl+S: the window is the user's.
    void TypeAndSave(const QString& Text)
    {
        // Back from a box, the window is active again (a window manager
        // does that; the offscreen platform needs telling).
        W->Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W->Window.get()));
        W->F()->HtmMemo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(W->F()->HtmMemo));
        W->F()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
        QTest::keyClicks(W->F()->HtmMemo, Text);
        QVERIFY(W->Frame->Modified());
        QTest::keyClick(W->F()->HtmMemo, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!W->Frame->Modified());
        QCOMPARE(QString::fromStdString(ReadBytes(Doc())), Text);
    }

private Q_SLOTS:
    void init()
    {
        Dir = std::make_unique<TDir>();
        W = std::make_unique<TPreviewWindow>();
    }
    void cleanup()
    {
        CancelPendingAnswers();
        W.reset();
        Dir.reset();
    }

    // A page that shows box after box gets one per turn to "Preview"; the
    // rest are dropped, which the frame tells once per turn, and the user
    // can turn to "Text", type and save.
    void boxesInALoop_data()
    {
        QTest::addColumn<QString>("Call");
        QTest::newRow("alert") << "alert('again')";
        QTest::newRow("confirm") << "confirm('again')";
        QTest::newRow("prompt") << "prompt('again', 'x')";
    }
    void boxesInALoop()
    {
        QFETCH(QString, Call);
        Open(("<title>loop</title><script>setTimeout(() => { for (;;) " + Call + "; }, 100)</script>").toStdString());
        QSignalSpy Notices(W->Frame, &TFileFrame::OnNotice);
        for (int Turn = 0; Turn < 2; ++Turn) {
            int Boxes = 0;
            QString Text;
            QTimer Closer;
            Closer.setInterval(20);
            connect(&Closer, &QTimer::timeout, this, [&] {
                if (auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    ++Boxes;
                    if (auto* M = qobject_cast<QMessageBox*>(Box)) Text = M->text();
                    Box->done(QDialog::Accepted);
                }
            });
            Closer.start();
            // The loop may start before the engine has seen the load end.
            QVERIFY(W->ShowPreview(false));
            QTRY_COMPARE_WITH_TIMEOUT(Boxes, 1, 10000);
            QTest::qWait(1000);
            QCOMPARE(Boxes, 1);
            QCOMPARE(Notices.count(), Turn + 1);
            QCOMPARE(Notices.last().at(1).toString(), QString("The page's further dialogs were not shown"));
            if (Call.startsWith("alert")) QCOMPARE(Text, QString("again"));
            Closer.stop();
            QVERIFY(W->ShowText());
        }
        TypeAndSave("<title>fixed</title>");
        QVERIFY(W->ShowPreview());
        QTRY_COMPARE_WITH_TIMEOUT(W->Js("document.title").toString(), QString("fixed"), 10000);
    }

    // A script that never ends: Ctrl+Tab still turns the page, the page's
    // renderer uses no CPU while "Text" shows, and the next turn shows the
    // file as saved in a renderer that works.
    void scriptThatNeverEnds()
    {
        Open("<title>busy</title><script>setTimeout(() => { for (;;); }, 300)</script>");
        W->F()->HtmMemo->setFocus();
        QTest::keyClick(W->F()->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(W->PreviewShown());
        QTRY_VERIFY_WITH_TIMEOUT(W->Loaded->count() == 1, 15000);
        // The renderer is busy now: it answers nothing.
        QTRY_VERIFY_WITH_TIMEOUT(W->Js("1", 500).toString() == "<no answer>", 20000);
        QWidget* Inside = QApplication::focusWidget();
        QVERIFY(Inside && W->F()->HtmSheet->isAncestorOf(Inside));

        QTest::keyClick(Inside, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(W->Active(), static_cast<QWidget*>(W->F()->TextSheet), 3000);
        // The page is put away, its renderer with it.
        QTRY_VERIFY_WITH_TIMEOUT(W->Page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded, 20000);
        const long long Before = DescendantsCpuTicks();
        QTest::qWait(2000);
        const long long Used = DescendantsCpuTicks() - Before;
        const long long Tick = ::sysconf(_SC_CLK_TCK);
        // Well under a tenth of a core over two seconds.
        QVERIFY2(Used < Tick / 5, qPrintable(QString("%1 ticks in 2 s").arg(Used)));

        TypeAndSave("<title>fixed</title>");
        QVERIFY(W->ShowPreview());
        QTRY_COMPARE_WITH_TIMEOUT(W->Js("document.title").toString(), QString("fixed"), 10000);
    }

    // A renderer killed under the page: the editor is untouched, the page
    // says what happened, and the next turn loads afresh.
    void killedRenderer()
    {
        Open("<title>doc</title><p>doc</p>");
        W->F()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 5, "typed");
        QVERIFY(W->Frame->Modified());
        QVERIFY(W->ShowPreview());
        const qint64 Pid = W->Page()->renderProcessPid();
        QVERIFY(Pid > 0);
        QCOMPARE(::kill(pid_t(Pid), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(W->Js("document.body.textContent").toString(),
                                  QString("The preview stopped: its process was killed"), 10000);
        QVERIFY(W->PreviewShown());
        QVERIFY(W->Frame->Modified());
        QVERIFY(QString::fromStdString(W->F()->HtmMemo->Text()).endsWith("typed"));
        QVERIFY(W->ShowText());
        QVERIFY(W->ShowPreview());
        QTRY_COMPARE_WITH_TIMEOUT(W->Js("document.title").toString(), QString("doc"), 10000);
        QVERIFY(W->Page()->renderProcessPid() != Pid);
    }

    // Files that are not regular files, named by a page or as the document
    // itself, are refused without being opened: nothing blocks.
    void filesThatWouldBlock_data()
    {
        QTest::addColumn<QString>("Body"); // "%1" is the FIFO's name
        QTest::newRow("image") << "<img src=\"%1\">";
        QTest::newRow("stylesheet") << "<link rel=\"stylesheet\" href=\"%1\">";
        QTest::newRow("script") << "<script src=\"%1\"></script>";
        QTest::newRow("frame") << "<iframe src=\"%1\"></iframe>";
        QTest::newRow("font") << "<style>@font-face { font-family: F; src: url(%1); }</style>"
                                 "<p style=\"font-family: F\">x</p>";
        QTest::newRow("video") << "<video src=\"%1\" autoplay></video>";
        QTest::newRow("device") << "<img src=\"/dev/zero\"><img src=\"/dev/urandom\">";
        QTest::newRow("the document") << "";
    }
    void filesThatWouldBlock()
    {
        QFETCH(QString, Body);
        const std::string Fifo = Dir->Path("fifo");
        QCOMPARE(::mkfifo(Fifo.c_str(), 0600), 0);
        const bool IsDocument = QByteArray(QTest::currentDataTag()) == "the document";
        Open(("<title>page</title>" + QString(Body).arg("fifo")).toStdString());
        if (IsDocument) {
            // The document's file replaced behind the editor's back.
            QCOMPARE(::unlink(Doc().c_str()), 0);
            QCOMPARE(::mkfifo(Doc().c_str(), 0600), 0);
        }
        QVERIFY(W->ShowPreview());
        if (!IsDocument) QCOMPARE(W->Js("document.title").toString(), QString("page"));
        QTest::qWait(300);
        // No reader has it open, or is waiting in open.
        for (const std::string& F : {Fifo, Doc()}) {
            const int Fd = ::open(F.c_str(), O_WRONLY | O_NONBLOCK);
            const int Error = errno;
            if (Fd >= 0) ::close(Fd);
            if (F == Fifo || IsDocument) QVERIFY2(Fd < 0 && Error == ENXIO, F.c_str());
        }
        QVERIFY(W->ShowText());
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestPreviewTraps>(argc, argv);
}

#include "tst_PreviewTraps.moc"

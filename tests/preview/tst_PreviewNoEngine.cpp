// The web engine cannot start (its helper program is missing, or, built as
// tst_PreviewNoModule, its module is neither linked in nor beside the
// program): the turn to "Preview" shows the activation failure and the
// editor goes on; the live page tells it once.
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "support/Diagnostics.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <memory>

using namespace Orvane;
using namespace TestSupport;

class TestPreviewNoEngine : public QObject {
    Q_OBJECT

    std::unique_ptr<TDir> Dir;
    std::unique_ptr<THtmFrame> Frame;

private Q_SLOTS:
    // Each test: a frame shown with a document loaded.
    void init()
    {
        SetApplicationTitle("Orvane");
        Dir = std::make_unique<TDir>();
        Frame = std::make_unique<THtmFrame>();
        Frame->resize(500, 400);
        Frame->show();
        QVERIFY(QTest::qWaitForWindowActive(Frame.get()));
        WriteBytes(Dir->Path("doc.htm"), "<title>doc</title>");
        Frame->LoadFile(Dir->Path("doc.htm"));
    }
    // No answerer of one test takes a box of the next.
    void cleanup()
    {
        CancelPendingAnswers();
        Frame.reset();
        Dir.reset();
    }

    void activationFailureIsShownAndTriedAgain()
    {
        TDiagnostics Said;
#ifndef ORVANE_NO_MODULE
        QVERIFY(!qEnvironmentVariableIsEmpty("QTWEBENGINEPROCESS_PATH"));
#else
        QVERIFY(qEnvironmentVariableIsEmpty("QTWEBENGINEPROCESS_PATH"));
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + ORVANE_WEBVIEW_MODULE_PATH));
        // The shared context is made late, without Qt's warning about it.
        QTest::failOnWarning(QRegularExpression("AA_ShareOpenGLContexts"));
#endif
        auto* F = Frame->Form();
        QTabBar* Tabs = F->PageControl->tabBar();
        QSignalSpy Stopped(F->HtmView, &TWebBrowser::Stopped);

        // Ctrl+Tab: the box, and the page stays.
        F->HtmMemo->setFocus();
        auto Box = AnswerBox();
        QTest::keyClick(F->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(Box->Seen);
        QCOMPARE(Box->Text, QString("OLE control activation failed."));
        QCOMPARE(F->PageControl->currentWidget(), F->TextSheet);
        // A click tries again; the page turns all the same.
        auto Again = AnswerBox();
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
        QVERIFY(Again->Seen);
        QCOMPARE(Again->Title, QString("Orvane"));
        QCOMPARE(Again->Text, QString("OLE control activation failed."));
        QCOMPARE(Again->Icon, QMessageBox::Critical);
        QCOMPARE(F->PageControl->currentWidget(), F->HtmSheet);
        QVERIFY(!F->HtmView->View());

        // Back to "Text": nothing to stop, nothing to tell.
        auto NoBox = ModalSeen(1000);
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
        // A box would have come while the click ran, before the turn ended.
        QTRY_COMPARE(F->PageControl->currentWidget(), F->TextSheet);
        QVERIFY2(NoBox->isEmpty(), qPrintable("a box came: " + *NoBox));
        QCOMPARE(Stopped.count(), 1);

        QCOMPARE(Frame->FileName(), Dir->Path("doc.htm"));
#ifdef ORVANE_NO_MODULE
        // Each try says on standard error why the module could not be loaded.
        const QStringList Lines = Said.Lines();
        QVERIFY(!Lines.isEmpty());
        for (const QString& Line : Lines)
            QVERIFY2(Line.startsWith("orvane.preview: Cannot load library ") &&
                         Line.contains(QFileInfo(ORVANE_WEBVIEW_MODULE_PATH).fileName()),
                     qPrintable(Line));
#else
        QCOMPARE(Said.Lines(), QStringList());
#endif
    }

    // The live page turned on: the failure is told once, not at every
    // pause in the typing, and the text is the user's throughout.
    void liveFailureIsToldOnce()
    {
        auto Box = AnswerBox();
        TViewOptions Options = Frame->ViewOptions();
        Options.LivePreview = TLiveLayout::Beside;
        Frame->SetViewOptions(Options);
        QTRY_VERIFY_WITH_TIMEOUT(Box->Seen, 5000);
        QCOMPARE(Box->Text, QString("OLE control activation failed."));
        auto NoBox = ModalSeen(3000);
        TMemo* Memo = Frame->Form()->HtmMemo;
        Memo->setFocus();
        QTest::keyClick(Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Memo, "<p>typed</p>");
        QTest::qWait(1500);
        QVERIFY2(NoBox->isEmpty(), qPrintable("a box came: " + *NoBox));
        QVERIFY(QString::fromStdString(Memo->Text()).endsWith("<p>typed</p>"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestPreviewNoEngine>(argc, argv);
}

#include "tst_PreviewNoEngine.moc"

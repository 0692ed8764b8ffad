// The preview in a program that, as Orvane itself, does not link the web
// engine: its module is loaded from beside the program at the first turn to
// "Preview", and the shared GL context the engine draws through is made
// then, by the browser control, before the module. A test that links the
// engine never takes this path: the engine's own start-up routine makes the
// context with the application object.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

class TestPreviewModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + ORVANE_WEBVIEW_MODULE_PATH));
        // Nothing made the context with the application.
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QVERIFY(!QOpenGLContext::globalShareContext());
    }

    void pageShownThroughTheModule()
    {
        // The context is made late, without Qt's warning about it.
        QTest::failOnWarning(QRegularExpression("AA_ShareOpenGLContexts"));
        TDir Dir;
        WriteBytes(Dir.Path("doc.htm"), "<!DOCTYPE html><title>From the module</title><p>shown</p>");
        THtmFrame Frame;
        Frame.resize(500, 400);
        Frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&Frame));
        auto* F = Frame.Form();
        Frame.LoadFile(Dir.Path("doc.htm"));
        QSignalSpy Loaded(F->HtmView, &TWebBrowser::LoadFinished);
        F->HtmMemo->setFocus();
        QTest::keyClick(F->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(F->PageControl->currentWidget(), F->HtmSheet);
        QTRY_COMPARE_WITH_TIMEOUT(Loaded.count(), 1, 20000);
        QCOMPARE(Loaded.first().first().toBool(), true);

        QWidget* View = F->HtmView->View();
        QVERIFY(View && View->inherits("QWebEngineView"));
        QTRY_COMPARE(View->property("title").toString(), QStringLiteral("From the module"));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QVERIFY(QOpenGLContext::globalShareContext());
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestPreviewModule>(argc, argv);
}

#include "tst_PreviewModule.moc"

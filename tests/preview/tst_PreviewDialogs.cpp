// The boxes a previewed page's script asks for, in the real window: one is
// shown per turn to "Preview", and the first of the rest that are answered
// without a box puts a line in the status bar's hint panel, once per turn.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {
const QString NotShown = QStringLiteral("The page's further dialogs were not shown");

} // namespace

class TestPreviewDialogs : public TPadFixture {
    Q_OBJECT

    QString HintPanel() const { return Pad->Form()->StatusBar->PanelText(1); }
    QWebEnginePage* Page() const
    {
        auto* View = qobject_cast<QWebEngineView*>(HF()->HtmView->View());
        return View ? View->page() : nullptr;
    }
    void ClickTab(int Index)
    {
        QTabBar* Tabs = HF()->PageControl->tabBar();
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(Index).center());
    }
    void MoveTo(QWidget* W)
    {
        QTest::mouseMove(W->window()->windowHandle(), W->mapTo(W->window(), W->rect().center()));
        Idle();
    }
    // The page's window.result once its script has set it.
    QString Result()
    {
        QString R;
        (void)QTest::qWaitFor(
            [&] {
                auto Answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
                Page()->runJavaScript("window.result === undefined ? null : String(window.result)",
                                      [Answer](const QVariant& V) {
                                          *Answer = {true, V};
                                      });
                if (!QTest::qWaitFor([&] { return Answer->first; }, 2000) || Answer->second.isNull()) return false;
                R = Answer->second.toString();
                return true;
            },
            15000);
        return R.isNull() ? QStringLiteral("<no result>") : R;
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        Start();
    }

    // Each page asks for its boxes when it loads and then sets
    // window.result; each is shown two turns to "Preview".
    void furtherDialogsTold_data()
    {
        QTest::addColumn<QString>("Script");
        QTest::addColumn<bool>("Told");
        QTest::newRow("one alert") << "alert('a'); result = 'done'" << false;
        QTest::newRow("one prompt") << "prompt('a', 'x'); result = 'done'" << false;
        QTest::newRow("alert, confirm, prompt")
            << "alert('a'); result = confirm('b') === false && prompt('c', 'x') === null ? 'done' : 'answered'" << true;
        QTest::newRow("many") << "for (let i = 0; i < 50; ++i) alert(i); result = 'done'" << true;
        // The page's own loads are no new turn.
        QTest::newRow("again after reloading itself") << "alert('a');"
                                                         "if (!sessionStorage.n) { sessionStorage.n = 1; "
                                                         "location.reload(); } else { alert('b'); result = 'done' }"
                                                      << true;
    }
    void furtherDialogsTold()
    {
        QFETCH(QString, Script);
        QFETCH(bool, Told);
        const std::string Doc = Dir->Path("doc.htm");
        WriteBytes(Doc, ("<!DOCTYPE html><title>doc</title><body><script>" + Script + "</script>").toStdString());
        Pad->OpenDocument(Doc);
        QSignalSpy Notices(Frame, &TFileFrame::OnNotice);
        for (int Turn = 1; Turn <= 2; ++Turn) {
            int Boxes = 0;
            QTimer Closer;
            Closer.setInterval(20);
            connect(&Closer, &QTimer::timeout, this, [&] {
                if (auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    ++Boxes;
                    Box->done(QDialog::Accepted);
                }
            });
            Closer.start();
            // The pointer rests where the page will be, and the keyboard
            // turns to it: the page's hint is in the panel before any box.
            MoveTo(HF()->HtmMemo);
            HF()->HtmMemo->setFocus();
            QTest::keyClick(HF()->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(HF()->PageControl->currentWidget() == HF()->HtmSheet);
            QVERIFY(Page());
            QCOMPARE(Result(), QString("done"));
            Closer.stop();
            QCOMPARE(Boxes, 1);
            QCOMPARE(Notices.count(), Told ? Turn : 0);
            if (Told) QCOMPARE(Notices.last().at(1).toString(), NotShown);
            // The window's idle hint leaves it there while the pointer
            // stays on the page.
            for (int I = 0; I < 5; ++I) Idle();
            QCOMPARE(HintPanel(), Told ? NotShown : QString("Preview"));
            ClickTab(0);
            QVERIFY(HF()->PageControl->currentWidget() == HF()->TextSheet);
        }
        // Another hint takes the panel back.
        MoveTo(HF()->PageControl->tabBar());
        QTRY_COMPARE(HintPanel(), QString("Save file to view preview"));
    }
};

int main(int argc, char** argv)
{
    // The engine as the program sets it up.
    PrepareWebEngineEnvironment();
    return TestSupport::RunWindowTest<TestPreviewDialogs>(argc, argv);
}

#include "tst_PreviewDialogs.moc"

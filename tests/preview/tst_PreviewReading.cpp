// The "Preview" page in the real window, for its reader: the hint panel
// says that the page is the file as saved while the text has changes, and
// shows the address of the link under the pointer, as text.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {
// Holds when no code point is a control, a format character (direction overrides and marks are
// among these) or a line or paragraph separator. Empty text passes.
bool Readable(const QString& Text)
{
    // Whole code points are judged, not UTF-16 units: a format character beyond U+FFFF would
    // arrive as two surrogates, whose category passes the check.
    for (const uint C : Text.toUcs4()) {
        const QChar::Category K = QChar::category(C);
        if (K == QChar::Other_Control || K == QChar::Other_Format || K == QChar::Separator_Line ||
            K == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}
} // namespace

class TestPreviewReading : public TPadFixture {
    Q_OBJECT

    QString HintPanel() const { return Pad->Form()->StatusBar->PanelText(1); }
    QWebEngineView* View() const { return qobject_cast<QWebEngineView*>(HF()->HtmView->View()); }
    void MoveTo(QWidget* W, QPoint At = {-1, -1})
    {
        if (At.x() < 0) At = W->rect().center();
        QTest::mouseMove(W->window()->windowHandle(), W->mapTo(W->window(), At));
        Idle();
    }
    // Turns to "Preview" with the keyboard, the pointer over the page, and
    // waits for the page.
    void TurnByKeys()
    {
        QSignalSpy Loaded(HF()->HtmView, &TWebBrowser::LoadFinished);
        MoveTo(HF()->HtmMemo);
        HF()->HtmMemo->setFocus();
        QTest::keyClick(HF()->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(HF()->PageControl->currentWidget() == HF()->HtmSheet);
        QVERIFY(Loaded.wait(10000));
        for (int I = 0; I < 5; ++I) Idle();
    }
    QVariant Js(const QString& Script)
    {
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        View()->page()->runJavaScript(Script, [Result](const QVariant& V) { *Result = {true, V}; });
        if (!QTest::qWaitFor([&] { return Result->first; }, 10000)) return QStringLiteral("<no answer>");
        return Result->second;
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        Start();
    }

    void linkText_data()
    {
        QTest::addColumn<QUrl>("Url");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("none") << QUrl() << QString();
        QTest::newRow("local file") << QUrl::fromLocalFile("/a b/c.htm") << "/a b/c.htm";
        QTest::newRow("local fragment") << QUrl("file:///d/e.htm#f%20g") << "/d/e.htm#f g";
        QTest::newRow("web") << QUrl("https://example.invalid/p?q=1#r") << "https://example.invalid/p?q=1#r";
        // Left in, U+202E would make "gnp.exe" display as "exe.png"; the three direction
        // characters are expected to be dropped.
        QTest::newRow("direction overrides")
            << QUrl::fromLocalFile(QString::fromUtf8("/x/\u202Egnp.exe\u2066\u200F")) << "/x/gnp.exe";
        // The escapes decode to U+000A, U+001B and U+0085, and each is dropped, leaving "abcd".
        QTest::newRow("controls") << QUrl(QString::fromUtf8("file:///x/a%0Ab%1Bc%C2%85d")) << "/x/abcd";
        const QString Long = "https://example.invalid/" + QString(300, 'a') + "/end.htm";
        // The address has 24 + 300 + 8 = 332 characters; 80 + 1 + 79 = 160 are shown, with the
        // file name kept at the end.
        QTest::newRow("long") << QUrl(Long) << Long.left(80) + QChar(0x2026) + Long.right(79);
    }
    void linkText()
    {
        QFETCH(QUrl, Url);
        QFETCH(QString, Shown);
        QCOMPARE(TWebBrowser::LinkText(Url), Shown);
    }

    // Said as the page comes, and left there, though the pointer now rests
    // on the page, until the user's next move.
    void asSavedWhileModified()
    {
        const std::string Doc = Dir->Path("doc.htm");
        WriteBytes(Doc, "<!DOCTYPE html><title>doc</title><body>saved</body>");
        Pad->OpenDocument(Doc);
        TurnByKeys();
        QCOMPARE(HintPanel(), QString("Preview"));
        QTest::keyClick(View()->focusProxy(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(HF()->PageControl->currentWidget() == HF()->TextSheet);

        QTest::keyClicks(HF()->HtmMemo, "x");
        QVERIFY(Frame->Modified());
        TurnByKeys();
        QCOMPARE(HintPanel(), QString(THtmFrame::PreviewAsSaved));
        // The application's hint is still the page's own, so the panel's text above was set apart
        // from it.
        QCOMPARE(TApplication::Instance()->Hint(), QString("Preview"));
        MoveTo(HF()->PageControl->tabBar());
        QTRY_COMPARE(HintPanel(), QString("Save file to view preview"));
    }

    // The link's address while the pointer is on it, the page's hint again
    // once it leaves; a local file as its path.
    void linkUnderThePointer()
    {
        const std::string Doc = Dir->Path("doc.htm");
        WriteBytes(Doc, "<!DOCTYPE html><title>doc</title><body style=\"margin: 0\">"
                        "<p><a id=\"l\" href=\"next.htm#part\">next</a></p>"
                        "<p><a id=\"h\" href=\"https://example.invalid/&#x202E;gnp.exe?&#x200F;x=%0A%1B\">odd</a></p>"
                        "<p style=\"height: 2000px\">end</p></body>");
        Pad->OpenDocument(Doc);
        TurnByKeys();
        // Asks the page where the link is and aims two pixels inside its top left corner.
        auto Over = [&](const char* Id) {
            const QVariantList R = Js(QString("(() => { const r = document.getElementById('%1')"
                                              ".getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                                          .arg(Id))
                                       .toList();
            // Without an answer there are no two numbers, and the return in this check keeps the
            // next line from indexing them.
            QCOMPARE(R.size(), 2);
            MoveTo(View()->focusProxy(), QPoint(R[0].toInt(), R[1].toInt()));
        };
        Over("l");
        // The relative address is resolved against the document's folder; next.htm itself is never
        // created.
        QTRY_COMPARE(HintPanel(), QString::fromStdString(Dir->Path("next.htm")) + "#part");
        // This point lies in the tall last paragraph, below both links.
        MoveTo(View()->focusProxy(), QPoint(300, 300));
        QTRY_COMPARE(HintPanel(), QString("Preview"));
        Over("h");
        QTRY_VERIFY(HintPanel().startsWith("https://example.invalid/"));
        QVERIFY2(Readable(HintPanel()), qPrintable(HintPanel()));
        QVERIFY2(HintPanel().contains("gnp.exe"), qPrintable(HintPanel()));
    }

    // The pointer comes onto a link from outside the page in one move and
    // rests there; the page scrolls the link away from under it (the
    // wheel, a script): the page's own hint comes back, not an empty panel.
    void linkGoneFromUnderARestingPointer_data()
    {
        QTest::addColumn<QString>("From");
        QTest::newRow("from the tab strip") << "tabs";
        QTest::newRow("from the page") << "page";
    }
    void linkGoneFromUnderARestingPointer()
    {
        QFETCH(QString, From);
        const std::string Doc = Dir->Path("doc.htm");
        WriteBytes(Doc, "<!DOCTYPE html><title>doc</title><body style=\"margin: 0\">"
                        "<p><a id=\"l\" href=\"next.htm\">next</a></p>"
                        "<p style=\"height: 3000px\">end</p></body>");
        Pad->OpenDocument(Doc);
        TurnByKeys();
        const QVariantList R =
            Js("(() => { const r = document.getElementById('l').getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                .toList();
        QCOMPARE(R.size(), 2);
        QWidget* Page = View()->focusProxy();
        if (From == "tabs")
            MoveTo(HF()->PageControl->tabBar());
        else
            MoveTo(Page, QPoint(300, 300));
        MoveTo(Page, QPoint(R[0].toInt(), R[1].toInt()));
        QTRY_COMPARE(HintPanel(), QString::fromStdString(Dir->Path("next.htm")));
        Js("window.scrollBy(0, 500)");
        QTRY_COMPARE(HintPanel(), QString("Preview"));
        QCOMPARE(TApplication::Instance()->Hint(), QString("Preview"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestPreviewReading>(argc, argv);
}

#include "tst_PreviewReading.moc"

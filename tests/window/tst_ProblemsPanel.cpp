// The window's problems panel, by keyboard as a user without a mouse
// works it: closed by default with nothing checked, F8 and Shift+F8 from
// the editor, Return and Escape in the list, the choice kept between
// runs, and the script errors of the "Preview" page.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/ProblemList.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QAccessible>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {
using S = QsciScintillaBase;

// Three problems: line 4 column 4, line 5 column 1, line 6 column 1.
const char* const Page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>fine</p>\r\n"
                         "<p>a<foo>x</foo></p>\r\n<img src=\"gone.png\" alt=\"\">\r\n<center>c</center>\r\n"
                         "</body></html>\r\n";
} // namespace

class TestProblemsPanel : public TPadFixture {
    Q_OBJECT

    TProblemList* List() { return F()->ProblemList; }
    QString Caret() { return QStringLiteral("%1:%2").arg(Memo()->CaretLine()).arg(Memo()->CaretColumn()); }

    // The window opened on a page holding Text, the focus in the editor.
    void Start(const std::string& Text = Page)
    {
        const std::string Path = Dir->Path("page.html");
        WriteBytes(Path, Text);
        TPadFixture::Start(Path);
        if (QTest::currentTestFailed()) return;
        Memo()->setFocus();
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf");
    }

    void ClosedByDefaultChecksNothing()
    {
        Start();
        QVERIFY(!List()); // not even made
        QVERIFY(!F()->ProblemsAction->isChecked());
        QTest::qWait(0);
        QVERIFY(Frame->Problems().empty());
        QCOMPARE(Memo()->SendScintilla(S::SCI_GETMARGINWIDTHN, 1UL), 0L);
        // Nothing of the panel is written (the file, if any, holds the recent files).
        const QSettings Kept(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf", QSettings::IniFormat);
        QVERIFY2(!Kept.contains(QStringLiteral("View/Problems")), qPrintable(Kept.allKeys().join(' ')));
    }

    void F8GoesFromProblemToProblem()
    {
        Start();
        QTest::keyClick(Memo(), Qt::Key_F8);
        QVERIFY(List()->isVisible());
        QVERIFY(F()->ProblemsAction->isChecked());
        // The check answers later; the step waits for it.
        QTRY_COMPARE(List()->RowCount(), 5);
        QTRY_COMPARE(Caret(), QStringLiteral("4:5"));
        QCOMPARE(List()->CurrentRow(), 0);
        QVERIFY(Memo()->hasFocus());
        QCOMPARE(List()->RowText(0), QStringLiteral("Error, line 4, column 5: <foo> is not recognized!"));
        QCOMPARE(List()->RowText(3), QStringLiteral("Warning, line 5, column 1: Missing file gone.png"));
        QTest::keyClick(Memo(), Qt::Key_F8);
        QTest::keyClick(Memo(), Qt::Key_F8);
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(Caret(), QStringLiteral("5:1"));
        QTest::keyClick(Memo(), Qt::Key_F8);
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(List()->CurrentRow(), 0); // wrapped
        QTest::keyClick(Memo(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(List()->CurrentRow(), 4);
        QCOMPARE(Caret(), QStringLiteral("6:1"));
        // The caret panel is the editor's, unchanged.
        QCOMPARE(F()->StatusBar->PanelText(CaretPanel), QStringLiteral("Ln 6, Col 1"));
        // A margin mark on each line with a problem.
        for (unsigned long Line : {3UL, 4UL, 5UL}) QVERIFY(Memo()->SendScintilla(S::SCI_MARKERGET, Line) != 0);
        QCOMPARE(Memo()->SendScintilla(S::SCI_MARKERGET, 2UL), 0L);
        // An error's mark is drawn over a warning's on the same line (the
        // higher marker number comes last).
        const long Line4 = Memo()->SendScintilla(S::SCI_MARKERGET, 3UL);
        QVERIFY(Line4 & 0x4);
        QVERIFY(Line4 & 0x1);
        QCOMPARE(Memo()->SendScintilla(S::SCI_MARKERGET, 4UL), 0x1L);
    }

    void ReturnAndEscapeInTheList()
    {
        Start();
        F()->ProblemsAction->trigger();
        QTRY_COMPARE(List()->RowCount(), 5);
        // Reached from the editor by Tab, as every control of the window.
        Memo()->setFocus();
        for (int I = 0; I < 4 && !List()->hasFocus(); ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(List()->hasFocus());
        List()->SetCurrentRow(0);
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down);
        QCOMPARE(List()->CurrentRow(), 3);
        QTest::keyClick(List(), Qt::Key_Return);
        QCOMPARE(Caret(), QStringLiteral("5:1"));
        QVERIFY(Memo()->hasFocus());
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Escape);
        QVERIFY(Memo()->hasFocus());
        // A double-click does what Return does.
        List()->scrollTo(List()->model()->index(4, 3));
        const QRect Cell = List()->visualRect(List()->model()->index(4, 3));
        QVERIFY(List()->viewport()->rect().contains(Cell.center()));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, Cell.center());
        QCOMPARE(List()->CurrentRow(), 4);
        QCOMPARE(Caret(), QStringLiteral("5:1")); // a click only selects
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, Cell.center());
        QCOMPARE(Caret(), QStringLiteral("6:1"));
        // A screen reader finds the list by its name, and the rows' text.
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(List());
        QVERIFY(A);
        QCOMPARE(A->text(QAccessible::Name), QStringLiteral("Problems"));
        QVERIFY(A->childCount() > 0);
    }

    void ChoiceKeptBetweenRuns()
    {
        Start();
        F()->ProblemsAction->trigger();
        QCOMPARE(QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf", QSettings::IniFormat)
                     .value("View/Problems")
                     .toString(),
                 QStringLiteral("true"));
        Pad.reset();
        Start();
        QVERIFY(List()->isVisible());
        QTRY_COMPARE(List()->RowCount(), 5);
        // Closed again: no rows, no marks, the margin gone.
        F()->ProblemsAction->trigger();
        QVERIFY(!List()->isVisible());
        QVERIFY(Frame->Problems().empty());
        QCOMPARE(Memo()->SendScintilla(S::SCI_GETMARGINWIDTHN, 1UL), 0L);
    }

    void CleanPageShowsNone()
    {
        Start("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body><p>ok</p></body></html>\r\n");
        QSignalSpy Changes(Frame, &TFileFrame::OnProblemsChange);
        F()->ProblemsAction->trigger();
        // Reloaded: checked again, and still clean.
        F()->ReloadAction->trigger();
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(Memo()->CaretLine(), 1);
        QCOMPARE(List()->RowCount(), 0);
        QCOMPARE(Memo()->SendScintilla(S::SCI_GETMARGINWIDTHN, 1UL), 0L);
    }

    // The engine's own errors, from the page as the "Preview" page runs it:
    // one in the page, one in a script file beside it.
    void ScriptErrorsFromThePreview()
    {
        WriteBytes(Dir->Path("lib.js"), "var ok = 1;\nnope();\n");
        Start("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<script src=\"lib.js\"></script>\r\n"
              "<script>\r\nthrow new Error(\"inline\");\r\n</script>\r\n</body></html>\r\n");
        F()->ProblemsAction->trigger();
        QSignalSpy Loaded(Frame->Form()->HtmView, &TWebBrowser::LoadFinished);
        QTest::keyClick(Memo(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Loaded.count(), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(List()->RowCount(), 2, 10000);
        QStringList Rows{List()->RowText(0), List()->RowText(1)};
        Rows.sort();
        QCOMPARE(Rows, (QStringList{"Script error, line 5: Uncaught Error: inline",
                                    "Script error, line lib.js:2: Uncaught ReferenceError: nope is not defined"}));
        // The inline one's place is in the document.
        List()->setFocus();
        List()->SetCurrentRow(0);
        QTest::keyClick(List(), Qt::Key_Return);
        QCOMPARE(Frame->Form()->PageControl->ActivePage(), Frame->Form()->TextSheet);
        QCOMPARE(Memo()->CaretLine(), 5);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestProblemsPanel>(argc, argv);
}
#include "tst_ProblemsPanel.moc"

// The outline panel as a user works it: View > Outline lists the page,
// Return on an entry puts the caret there and Escape goes back to the
// text, an edit is followed, and the choice is kept between runs.
#include "app/OutlinePanel.h"
#include "support/PadFixture.h"

#include <QDockWidget>
#include <QSettings>
#include <QTreeWidget>

using namespace Orvane;
using namespace TestSupport;

namespace {
const char* const Page = "<!DOCTYPE html>\n<html><body>\n<nav id=\"top\"></nav>\n<h1>Title</h1>\n"
                         "<h2>First</h2>\n<p>text</p>\n<h2>Second</h2>\n</body></html>\n";
} // namespace

class TestOutlinePanel : public TPadFixture {
    Q_OBJECT

    QAction* Action() { return Pad->findChild<QAction*>(QStringLiteral("OutlineAction")); }
    QTreeWidget* List() { return Pad->findChild<QTreeWidget*>(QStringLiteral("OutlineList")); }
    QStringList Entries()
    {
        QStringList Out;
        for (QTreeWidgetItemIterator It(List()); *It; ++It) {
            int Depth = 0;
            for (QTreeWidgetItem* P = (*It)->parent(); P; P = P->parent()) ++Depth;
            Out << QString(Depth, '.') + (*It)->text(0);
        }
        return Out;
    }

    void Start()
    {
        const std::string Path = Dir->Path("page.html");
        WriteBytes(Path, Page);
        TPadFixture::Start(Path);
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf");
    }

    void ListsTheOutlineAndGoesToAnEntry()
    {
        Start();
        QVERIFY(Action());
        QVERIFY(!List()); // not made until asked for
        QVERIFY(Frame->Outline().empty());
        Action()->trigger();
        QVERIFY(List()->isVisible());
        QCOMPARE(List()->accessibleName(), QStringLiteral("Outline"));
        QVERIFY(List()->hasFocus());
        QTRY_COMPARE(Entries(), QStringList({"nav #top", "Title", ".First", ".Second"}));
        // Return on the third entry: the caret on its start tag, the focus in the text.
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Return);
        QCOMPARE(Memo()->CaretLine(), 5);
        QCOMPARE(Memo()->CaretColumn(), 1);
        QVERIFY(Memo()->hasFocus());
        // Escape from the list goes back to the text.
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Escape);
        QVERIFY(Memo()->hasFocus());
    }

    void FollowsTheText()
    {
        Start();
        Action()->trigger();
        QTRY_COMPARE(Entries().size(), 4);
        // A heading typed at the end of the body.
        Memo()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(std::string(Page).find("</body>")));
        for (const char C : std::string("<h3>Third</h3>")) QTest::keyClick(Memo(), C);
        QTRY_COMPARE(Entries(), QStringList({"nav #top", "Title", ".First", ".Second", "..Third"}));
        // Closed, the panel reads nothing; the choice is kept.
        Action()->trigger();
        QVERIFY(!List()->isVisible());
        QVERIFY(Frame->Outline().empty());
        QCOMPARE(QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf", QSettings::IniFormat)
                     .value(QStringLiteral("View/Outline"))
                     .toString(),
                 QStringLiteral("false"));
    }

    void KeptBetweenRuns()
    {
        Start();
        Action()->trigger();
        Pad.reset();
        Start();
        QVERIFY(Action()->isChecked());
        QTRY_COMPARE(Entries().size(), 4);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestOutlinePanel>(argc, argv);
}
#include "tst_OutlinePanel.moc"

/*
 * Drives SetTrailingDelimiter with a table of path strings and compares the text it leaves behind,
 * since that function edits its argument in place. Rows that ask for a delimiter also go through
 * WithTrailingDelimiter, which returns its result instead and must agree with the in-place form.
 */
#include "util/MiscUnit.h"

#include <QtTest>

using namespace Orvane;

class TestMiscUnit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setTrailingDelimiter_data()
    {
        QTest::addColumn<QString>("S");
        QTest::addColumn<bool>("Include");
        QTest::addColumn<bool>("Backslash");
        QTest::addColumn<QString>("Result");
        QTest::newRow("empty, include") << "" << true << true << "";
        QTest::newRow("empty, exclude") << "" << false << false << "";
        QTest::newRow("add backslash") << "C:\\Work" << true << true << "C:\\Work\\";
        QTest::newRow("add slash") << "/home/a" << true << false << "/home/a/";
        QTest::newRow("root kept") << "C:\\" << true << true << "C:\\";
        QTest::newRow("slash kept though backslash asked") << "a/" << true << true << "a/";
        QTest::newRow("backslash kept though slash asked") << "a\\" << true << false << "a\\";
        // One call takes off one delimiter, so a text ending in two keeps the first. The last row
        // shows that a root is not spared: "/" becomes empty.
        QTest::newRow("remove one of two") << "C:\\dir\\\\" << false << true << "C:\\dir\\";
        QTest::newRow("remove slash") << "/tmp/" << false << true << "/tmp";
        QTest::newRow("nothing to remove") << "abc" << false << true << "abc";
        QTest::newRow("lone slash removed") << "/" << false << false << "";
    }
    void setTrailingDelimiter()
    {
        QFETCH(QString, S);
        QFETCH(bool, Include);
        QFETCH(bool, Backslash);
        QFETCH(QString, Result);
        std::string Str = S.toStdString();
        SetTrailingDelimiter(Str, Include, Backslash);
        QCOMPARE(QString::fromStdString(Str), Result);
        // WithTrailingDelimiter has no Include argument, so the removing rows have nothing to
        // compare here.
        if (Include) QCOMPARE(QString::fromStdString(WithTrailingDelimiter(S.toStdString(), Backslash)), Result);
    }
};

QTEST_APPLESS_MAIN(TestMiscUnit)
#include "tst_MiscUnit.moc"

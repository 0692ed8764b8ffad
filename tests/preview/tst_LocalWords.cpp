// The words that let a page's local subresource go on to its file: each
// opens the file it was given for, once, and only while its load lasts.
#include "platform/preview/webview/LocalWords.h"

#include <QtTest>

#include <memory>

using namespace Orvane;

class TestLocalWords : public QObject {
    Q_OBJECT

    // The file: URL a request with Word goes on to.
    static QUrl With(const QString& File, const QString& Word)
    {
        QUrl Url(File);
        Url.setQuery(Word);
        return Url;
    }

private Q_SLOTS:
    // A word opens the file it was given for, however its URL is written,
    // and no other file; a word of a load that ended opens nothing.
    void wordOpensItsOwnFile_data()
    {
        QTest::addColumn<QString>("Given");
        QTest::addColumn<QString>("Asked");
        QTest::addColumn<bool>("LoadEnded");
        QTest::addColumn<bool>("Opens");
        QTest::newRow("its own file") << "file:///site/dot.png"
                                      << "file:///site/dot.png" << false << true;
        QTest::newRow("its own file, encoded otherwise")
            << "file:///site/caf%C3%A9%20dot.png" << QString::fromUtf8("file:///site/caf\xC3\xA9 dot.png") << false
            << true;
        QTest::newRow("another file") << "file:///site/dot.png"
                                      << "file:///home/user/.ssh/id_rsa" << false << false;
        QTest::newRow("a file of the same name elsewhere") << "file:///site/dot.png"
                                                           << "file:///site/sub/dot.png" << false << false;
        QTest::newRow("the same path on another host") << "file:///site/dot.png"
                                                       << "file://elsewhere/site/dot.png" << false << false;
        QTest::newRow("its own file, its load ended") << "file:///site/dot.png"
                                                      << "file:///site/dot.png" << true << false;
    }
    void wordOpensItsOwnFile()
    {
        QFETCH(QString, Given);
        QFETCH(QString, Asked);
        QFETCH(bool, LoadEnded);
        QFETCH(bool, Opens);
        TLocalWords Words;
        auto Load = std::make_unique<QObject>();
        const QString Word = Words.Issue(QUrl(Given), *Load);
        QVERIFY(!Word.isEmpty());
        if (LoadEnded) Load.reset();
        QCOMPARE(Words.Take(With(Asked, Word)), Opens);
        // Once, whatever the first answer.
        QVERIFY(!Words.Take(With(Given, Word)));
        QCOMPARE(Words.Count(), 0);
    }

    // Each word is its own load's: another load's end leaves it, and no
    // request opens a file without one.
    void eachWordItsOwnLoad()
    {
        TLocalWords Words;
        auto First = std::make_unique<QObject>();
        QObject Second;
        const QString A = Words.Issue(QUrl("file:///site/a.css"), *First);
        const QString B = Words.Issue(QUrl("file:///site/a.css"), Second);
        QVERIFY(A != B);
        QVERIFY(A.size() >= 20);
        QVERIFY(!Words.Take(QUrl("file:///site/a.css")));
        First.reset();
        QVERIFY(!Words.Take(With("file:///site/a.css", A)));
        QVERIFY(Words.Take(With("file:///site/a.css", B)));
    }
};

QTEST_GUILESS_MAIN(TestLocalWords)

#include "tst_LocalWords.moc"

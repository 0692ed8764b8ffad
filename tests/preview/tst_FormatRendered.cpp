// Formatting keeps the text a reader sees: each page of the formatting's
// table (tests/frame/writing) is rendered by the web engine before and after
// Format document, and the rendered text of its body (innerText, which
// follows the page's CSS: white-space, display) compared.
#include "frames/writing/WritingTools.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

using namespace Orvane;

class TestFormatRendered : public QObject {
    Q_OBJECT

    // The body's rendered text of Html.
    static QString Rendered(const QByteArray& Html)
    {
        QWebEnginePage Page;
        QSignalSpy Loaded(&Page, &QWebEnginePage::loadFinished);
        Page.setHtml(QString::fromUtf8(Html), QUrl(QStringLiteral("about:blank")));
        if (!Loaded.wait(30000)) return QStringLiteral("(not loaded)");
        QString Text;
        bool Done = false;
        Page.runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"), [&](const QVariant& V) {
            Text = V.toString();
            Done = true;
        });
        for (int I = 0; I < 3000 && !Done; ++I) QTest::qWait(10);
        return Done ? Text : QStringLiteral("(no answer)");
    }

private Q_SLOTS:
    // The comparison sees what the page's CSS makes of white space.
    void seesWhiteSpace()
    {
        const QByteArray Style = "<style>.p{white-space:pre} li{display:inline-block}</style>";
        QVERIFY(Rendered(Style + "<div class=p>a\n b</div>") != Rendered(Style + "<div class=p>a\nb</div>"));
        QVERIFY(Rendered(Style + "<ul><li>a</li><li>b</li></ul>") !=
                Rendered(Style + "<ul><li>a</li>\n<li>b</li></ul>"));
    }

    void keepsWhatAReaderSees_data()
    {
        QTest::addColumn<QString>("File");
        for (const char* F : {"article.htm", "pre.htm", "form.htm", "inline.htm", "css-pre.htm", "tabs.htm"})
            QTest::newRow(F) << QString::fromLatin1(F);
    }
    void keepsWhatAReaderSees()
    {
        QFETCH(QString, File);
        QFile In(QStringLiteral(ORVANE_WRITING_PAGES "/") + File);
        QVERIFY(In.open(QIODevice::ReadOnly));
        const QByteArray Page = In.readAll();
        TMemo Memo;
        TWritingTools Tools(&Memo, TWritingSyntax::Html);
        Memo.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, Page.constData());
        QSignalSpy Ended(&Tools, &TWritingTools::FormatEnded);
        Tools.Format(false);
        QVERIFY(Ended.wait(60000));
        QVERIFY(Ended.first().at(0).toBool());
        const QByteArray Formatted = QByteArray::fromStdString(Memo.Text());
        QVERIFY(Formatted != Page);
        QCOMPARE(Rendered(Formatted), Rendered(Page));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication App(argc, argv);
    TestFormatRendered Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_FormatRendered.moc"

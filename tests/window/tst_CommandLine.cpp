// The real program's command line: "--" ends Qt's options and the
// program's, so that a document whose name begins with '-' can be opened.
#include "support/TestSupport.h"

#include <QProcess>
#include <QtTest>

using namespace TestSupport;

class TestCommandLine : public QObject {
    Q_OBJECT

    // Starts the program in Folder and returns what it wrote to standard
    // error once its start-up failure (or its window) is up.
    static QString StartupMessage(const QString& Folder, const QStringList& Args)
    {
        QProcess P;
        P.setWorkingDirectory(Folder);
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        P.setProcessEnvironment(Env);
        P.start(ORVANE_BINARY, Args);
        QString Err;
        QElapsedTimer T;
        T.start();
        while (!QRegularExpression("Cannot open file [^\n]*: [^\n]*\n").match(Err).hasMatch() && T.elapsed() < 10000 &&
               P.state() != QProcess::NotRunning) {
            P.waitForReadyRead(200);
            Err += QString::fromLocal8Bit(P.readAllStandardError());
            Err.remove(
                QRegularExpression("^(QStandardPaths|qt\\.|This plugin)[^\n]*\n", QRegularExpression::MultilineOption));
        }
        // The start-up failure box waits for its OK; nothing more is needed.
        P.kill();
        P.waitForFinished(5000);
        return Err;
    }

private Q_SLOTS:
    void namesAfterDoubleDash_data()
    {
        QTest::addColumn<QStringList>("Args");
        QTest::addColumn<QString>("Opened");
        QTest::newRow("Qt's option as a name") << QStringList{"--", "-reverse"} << "-reverse";
        QTest::newRow("our option as a name") << QStringList{"--", "--help"} << "--help";
        QTest::newRow("Qt's option before") << QStringList{"-reverse", "--", "-style"} << "-style";
        QTest::newRow("plain name before") << QStringList{"first", "--", "second"} << "first";
        QTest::newRow("a second --") << QStringList{"--", "--"} << "--";
        QTest::newRow("a place first") << QStringList{"--goto=3:2", "--", "-name"} << "-name";
        QTest::newRow("a line first") << QStringList{"--goto=2", "plain.htm"} << "plain.htm";
    }
    void namesAfterDoubleDash()
    {
        QFETCH(QStringList, Args);
        QFETCH(QString, Opened);
        TDir D;
        // Nothing of these names exists: the start-up failure names the file
        // the program tried to open.
        const QString Err = StartupMessage(D.Dir.path(), Args);
        QVERIFY2(Err.contains("\nCannot open file " + Opened + ".\n"), qPrintable(Err));
    }

    // A place that is no LINE[:COLUMN] ends the program before it starts.
    void badPlaceIsRefused_data()
    {
        QTest::addColumn<QString>("Option");
        QTest::newRow("empty") << "--goto=";
        QTest::newRow("zero") << "--goto=0";
        QTest::newRow("no column") << "--goto=3:";
        QTest::newRow("words") << "--goto=three";
        QTest::newRow("negative") << "--goto=-1";
        QTest::newRow("too large") << "--goto=99999999999";
    }
    void badPlaceIsRefused()
    {
        QFETCH(QString, Option);
        QProcess P;
        P.start(ORVANE_BINARY, {Option, "page.htm"});
        QVERIFY(P.waitForFinished(10000));
        QCOMPARE(P.exitCode(), 2);
        QVERIFY(QString::fromLocal8Bit(P.readAllStandardError()).contains("--goto takes LINE or LINE:COLUMN"));
    }

    // The box says what failed; standard error also gets the system's
    // reason, as beside every other error box.
    void startupFailureGivesItsReason_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Reason");
        QTest::newRow("missing") << "missing.htm"
                                 << "No such file or directory";
        QTest::newRow("through a file") << "file.htm/doc.htm"
                                        << "Not a directory";
        QTest::newRow("name too long") << QString(300, 'n') << "File name too long";
    }
    void startupFailureGivesItsReason()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Reason);
        TDir D;
        WriteBytes(D.Path("file.htm"), "a file");
        const QString Err = StartupMessage(D.Dir.path(), {Name});
        QVERIFY2(Err.contains(": Cannot open file " + Name + ": " + Reason + "\n"), qPrintable(Err));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"

// The window's part on the session bus (a bus of the test's own), as a
// peer sees it: the file it has, its unsaved text and the word of each
// change, and nothing for a caller of another user; and Open linked file
// on a link to a file that is not there, or with no link at the caret.
#include "app/OtherWindows.h"
#include "platform/application/WindowBus.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>

#include <unistd.h>

using namespace Orvane;

// Hears a window's word that its text changed.
class TTextHeard : public QObject {
    Q_OBJECT

public:
    QList<QByteArray> Files;

public Q_SLOTS:
    void TextChanged(const QByteArray& File) { Files.append(File); }
};

class TestOtherWindows : public TestSupport::TPadFixture {
    Q_OBJECT

    QProcess Daemon;
    QString Address;

    TWindowBus* Bus() const { return Pad->findChild<TOtherWindows*>()->Bus(); }
    QString Service() const { return QLatin1String(TWindowBus::ServicePrefix) + QString::number(::getpid()); }
    // Another program on the same bus.
    QDBusConnection Peer() const { return QDBusConnection::connectToBus(Address, QStringLiteral("peer")); }

    // A call of the window's, answered while the test's event loop runs
    // (the window answers on this thread).
    QDBusMessage Call(const char* Method, const QVariantList& Args = {})
    {
        QDBusMessage M = QDBusMessage::createMethodCall(Service(), TWindowBus::ObjectPath, TWindowBus::Interface,
                                                        QLatin1String(Method));
        M.setArguments(Args);
        QDBusPendingCall Pending = Peer().asyncCall(M, 5000);
        QElapsedTimer Clock;
        Clock.start();
        while (!Pending.isFinished() && Clock.elapsed() < 10000) QTest::qWait(5);
        return Pending.reply();
    }

    void StartOn(const std::string& Text)
    {
        const std::string Path = Dir->Path("page.htm");
        TestSupport::WriteBytes(Path, Text);
        Start(Path);
        Memo()->setFocus();
    }

    void PutCaret(long Position) { Memo()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, Position); }

private Q_SLOTS:
    void initTestCase()
    {
        Daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!Daemon.waitForStarted() || !Daemon.waitForReadyRead(10000)) QSKIP("dbus-daemon does not start");
        Address = QString::fromLatin1(Daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", Address.toLatin1());
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("peer"));
        Daemon.kill();
        Daemon.waitForFinished();
    }

    void fileAndUnsavedText()
    {
        StartOn("<p>saved</p>");
        // Joined once the window is painted.
        QTRY_VERIFY(Bus()->Joined());
        const QByteArray Path =
            QFile::encodeName(QFileInfo(QString::fromStdString(Dir->Path("page.htm"))).canonicalFilePath());
        QDBusMessage R = Call("File");
        QCOMPARE(R.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(R.arguments().value(0).toByteArray(), Path);

        TTextHeard Heard;
        QVERIFY(Peer().connect(Service(), TWindowBus::ObjectPath, TWindowBus::Interface, "TextChanged", &Heard,
                               SLOT(TextChanged(QByteArray))));
        QCOMPARE(Call("Follow").type(), QDBusMessage::ReplyMessage);
        QTest::keyClicks(Memo(), "new ");
        QTRY_VERIFY(!Heard.Files.isEmpty());
        QCOMPARE(Heard.Files.last(), Path);
        // The keys of one turn are told once.
        QVERIFY(Heard.Files.size() <= 4);

        R = Call("Text", {Path});
        QCOMPARE(R.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(R.arguments().value(0).toByteArray().toStdString(), Memo()->Text());
        QVERIFY(Memo()->Text().find("new ") != std::string::npos);
        // Only of the window's own file.
        QCOMPARE(Call("Text", {QByteArray("/etc/hosts")}).type(), QDBusMessage::ErrorMessage);
        // Nothing written.
        QCOMPARE(TestSupport::ReadBytes(Dir->Path("page.htm")), std::string("<p>saved</p>"));
    }

    void anotherUserRefused_data()
    {
        QTest::addColumn<QString>("Method");
        QTest::newRow("File") << "File";
        QTest::newRow("Text") << "Text";
        QTest::newRow("Raise") << "Raise";
        QTest::newRow("Follow") << "Follow";
    }
    void anotherUserRefused()
    {
        QFETCH(QString, Method);
        StartOn("<p>saved</p>");
        QTRY_VERIFY(Bus()->Joined());
        // The bus daemon's word on the caller, as it would be for another user.
        Bus()->SetUidOf([](const QString&) { return std::optional<uint>(uint(::geteuid()) + 1); });
        const QDBusMessage R = Method == "Text" ? Call("Text", {QFile::encodeName(Frame->FilePath().c_str())})
                                                : Call(Method.toLatin1().constData());
        QCOMPARE(R.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(R.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        // And a peer of another user is not believed.
        QVERIFY(!Bus()->OursAt(Service()));
        Bus()->SetUidOf({});
        QVERIFY(Bus()->OursAt(Service()));
    }

    void missingLinkedFile()
    {
        StartOn("<a href=\"gone.htm\">x</a>");
        PutCaret(11);
        auto Seen = TestSupport::AnswerBox();
        Pad->findChild<QAction*>("OpenLinkedFileAction")->trigger();
        QTRY_VERIFY(Seen->Seen);
        QCOMPARE(Seen->Text, QStringLiteral("Cannot open file %1.").arg(QString::fromStdString(Dir->Path("gone.htm"))));
    }

    void noLinkAtCaret()
    {
        StartOn("<p>about.htm</p>");
        PutCaret(5);
        QTest::keyClick(Memo(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(F()->StatusBar->PanelText(HintPanel), QStringLiteral("There is no link at the caret"));
        // The key went to the command, not into the text.
        QCOMPARE(Memo()->Text(), std::string("<p>about.htm</p>"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestOtherWindows>(argc, argv);
}

#include "tst_OtherWindows.moc"

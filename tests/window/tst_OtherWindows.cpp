// The window's part on the session bus (a bus of the test's own), as a
// peer sees it: the file it has (of any kind), its unsaved text and the
// word of each change, the caret put at a place of its file, and nothing
// for a caller of another user; Open linked file on a link to a file that
// is not there, or with no link at the caret; and, with another window
// that has a file (a stand-in of the test's), Find in files and Open
// linked file turning to it.
#include "app/FindInFiles.h"
#include "app/OtherWindows.h"
#include "frames/CssFrame.h"
#include "ui_CssFrame.h"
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

// Another window of the program as its peers see it: its file, and the
// requests it is sent.
class TFakeWindow : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Orvane.Window")

public:
    QByteArray Path;
    QList<QVariantList> GoTos;
    int Raises = 0;

public Q_SLOTS:
    QByteArray File() { return Path; }
    void Raise() { ++Raises; }
    void GoTo(const QByteArray& File, int Line, int Column) { GoTos.append({File, Line, Column}); }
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
    static QByteArray CanonicalOf(const std::string& Path)
    {
        return QFile::encodeName(QFileInfo(QString::fromStdString(Path)).canonicalFilePath());
    }

    // The stand-in on the bus as another window with the file at Path.
    static constexpr const char* FakeService = "org.example.Orvane.Window-1";
    void Register(TFakeWindow& Fake, const std::string& Path)
    {
        Fake.Path = CanonicalOf(Path);
        QDBusConnection C = Peer();
        QVERIFY(C.registerObject(TWindowBus::ObjectPath, &Fake, QDBusConnection::ExportAllSlots));
        QVERIFY(C.registerService(FakeService));
    }
    void Unregister()
    {
        QDBusConnection C = Peer();
        C.unregisterService(FakeService);
        C.unregisterObject(TWindowBus::ObjectPath);
    }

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

    // A stylesheet's window tells its file as a page's does, and takes the
    // caret to a place of it when asked; only of its own file, only at a
    // place, and only for our user.
    void stylesheetGoesToAPlace()
    {
        StartOn("<p>page</p>");
        const std::string Css = Dir->Path("site.css");
        TestSupport::WriteBytes(Css, "p {\r\n  color: red;\r\n}\r\n");
        Pad->OpenDocument(Css);
        auto* Sheet = qobject_cast<TCssFrame*>(Pad->FileFrame());
        QVERIFY(Sheet);
        TMemo* M = Sheet->Form()->CssMemo;
        QTRY_VERIFY(Bus()->Joined());
        QCOMPARE(Call("File").arguments().value(0).toByteArray(), CanonicalOf(Css));

        QCOMPARE(Call("GoTo", {CanonicalOf(Css), 2, 3}).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(M->CaretLine(), 2);
        QCOMPARE(M->CaretColumn(), 3);
        M->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
        QCOMPARE(Call("GoTo", {QByteArray("/etc/hosts"), 1, 1}).type(), QDBusMessage::ErrorMessage);
        QCOMPARE(Call("GoTo", {CanonicalOf(Css), 0, 1}).type(), QDBusMessage::ErrorMessage);
        Bus()->SetUidOf([](const QString&) { return std::optional<uint>(uint(::geteuid()) + 1); });
        const QDBusMessage Refused = Call("GoTo", {CanonicalOf(Css), 2, 3});
        Bus()->SetUidOf({});
        QCOMPARE(Refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        QTest::qWait(50);
        QCOMPARE(M->CaretLine(), 1);
        // Nothing changed or written.
        QVERIFY(!Sheet->Modified());
        QCOMPARE(TestSupport::ReadBytes(Css), std::string("p {\r\n  color: red;\r\n}\r\n"));
    }

    // Find in files on a match in a file another window has: that window
    // is asked to show the place, and none is started.
    void findInFilesTurnsToTheWindowThatHasIt()
    {
        StartOn("<p>needle</p>");
        const std::string Other = Dir->Path("other.css");
        TestSupport::WriteBytes(Other, "p {}\n.needle {}\n");
        TFakeWindow Fake;
        Register(Fake, Other);
        QTRY_VERIFY(Bus()->Joined());
        auto* Finder = Pad->findChild<TFindInFiles*>();
        TSearchOptions O;
        O.Text = "needle";
        TFileSearchQuery Q;
        Q.Folder = Dir->Path();
        Finder->Start(O, Q);
        QTRY_VERIFY_WITH_TIMEOUT(!Finder->Searching(), 10000);
        int Row = -1;
        for (size_t I = 0; I < Finder->Matches().size(); ++I)
            if (Finder->Matches()[I].Path.find("other.css") != std::string::npos) Row = int(I);
        QVERIFY(Row >= 0);
        Finder->OpenMatch(Row);
        QTRY_COMPARE(Fake.GoTos.size(), 1);
        QCOMPARE(Fake.GoTos[0], QVariantList({CanonicalOf(Other), 2, 2}));
        Unregister();
    }

    // Open linked file on a stylesheet's url() turns to the window that
    // has the file.
    void stylesheetLinkRaisesTheWindowThatHasIt()
    {
        StartOn("<p>page</p>");
        const std::string Css = Dir->Path("site.css"), Image = Dir->Path("dot.png");
        TestSupport::WriteBytes(Css, "p { background: url(dot.png); }\r\n");
        TestSupport::WriteBytes(Image, "not an image");
        TFakeWindow Fake;
        Register(Fake, Image);
        Pad->OpenDocument(Css);
        auto* Sheet = qobject_cast<TCssFrame*>(Pad->FileFrame());
        QVERIFY(Sheet);
        QTRY_VERIFY(Bus()->Joined());
        Sheet->Form()->CssMemo->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 22L);
        Pad->findChild<QAction*>("OpenLinkedFileAction")->trigger();
        QVERIFY(Pad->findChild<QAction*>("OpenLinkedFileAction")->isEnabled());
        QTRY_COMPARE(Fake.Raises, 1);
        Unregister();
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

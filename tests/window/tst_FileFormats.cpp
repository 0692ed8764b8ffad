// The window's side of a file's encoding and line breaks: the status panel,
// the question before a character is lost, the encoding submenus, the
// line-break choice, and the desktop's second shortcuts.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/StatusBar.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

class TestFileFormats : public QObject {
    Q_OBJECT

    std::unique_ptr<TDir> Dir;
    std::unique_ptr<TFramePad> Pad;
    THtmFrame* Frame = nullptr;
    TFramePadForm* F() { return Pad->Form(); }
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    QString Panel(int I) { return F()->StatusBar->PanelText(I); }

    std::string Open(const std::string& Bytes)
    {
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, Bytes);
        Pad->OpenDocument(Path);
        return Path;
    }
    // Answers the next Yes/No box with the button named Button; Seen gets
    // its text and whether No was its default.
    struct TAsked {
        bool Seen = false, NoDefault = false;
        QString Text;
    };
    std::shared_ptr<TAsked> Answer(const char* Button)
    {
        auto Asked = std::make_shared<TAsked>();
        WhenModal([=](QWidget* W) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            if (!Box) return static_cast<QDialog*>(W)->reject();
            Asked->Seen = true;
            Asked->Text = Box->text();
            Asked->NoDefault = Box->defaultButton() && Box->defaultButton()->objectName() == "No";
            if (auto* B = Box->findChild<QPushButton*>(QLatin1String(Button))) B->click();
        });
        return Asked;
    }
    QAction* Item(QMenu* Menu, const QString& Text)
    {
        Q_EMIT Menu->aboutToShow();
        for (QAction* A : Menu->actions())
            if (A->text() == Text) return A;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        Dir = std::make_unique<TDir>();
        Pad = std::make_unique<TFramePad>();
        Frame = new THtmFrame(Pad.get());
        Pad->AttachFrame(Frame, {});
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
    }
    void cleanup()
    {
        CancelPendingAnswers();
        Pad.reset();
        Dir.reset();
    }

    void panelShowsEncodingAndBreaks()
    {
        QLabel* P = F()->StatusBar->Panel(EncodingPanel);
        QVERIFY(P->alignment() & Qt::AlignRight);
        QVERIFY(!P->accessibleName().isEmpty());
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF")); // the new document
        Open("<meta charset=\"windows-1252\">caf\xe9\r\n");
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("windows-1252, CR LF"));
        Open("caf\xe9\x01");
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8*, CR LF"));
        QVERIFY(Panel(1).contains("bytes"));
        F()->CloseAction->trigger();
        QCOMPARE(Panel(EncodingPanel), QString());
        QVERIFY(!F()->ReopenEncoding1->isEnabled());
    }

    // No saves nothing and leaves the document modified; Yes saves UTF-8
    // and says the page's declaration still names the old encoding.
    void characterLostAsks()
    {
        const std::string Original = "<meta charset=\"windows-1252\">caf\xe9\r\n";
        const std::string Path = Open(Original);
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe2\x82\xac"); // windows-1252 has it
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe4\xb8\xad");
        auto No = Answer("No");
        F()->SaveAction->trigger();
        QTRY_VERIFY(No->Seen);
        QVERIFY(No->NoDefault);
        QCOMPARE(No->Text, QString::fromStdString(Path) + QString::fromUtf8(" cannot be saved in windows-1252: line 2 "
                                                                            "holds \"\xe4\xb8\xad\" (U+4E2D).\nSave it "
                                                                            "as UTF-8 instead?"));
        QCOMPARE(ReadBytes(Path), Original);
        QVERIFY(Frame->Modified());
        auto Yes = Answer("Yes");
        F()->SaveAction->trigger();
        QTRY_VERIFY(Yes->Seen);
        QCOMPARE(QByteArray::fromStdString(ReadBytes(Path)),
                 QByteArray("<meta charset=\"windows-1252\">caf\xc3\xa9\r\n\xe2\x82\xac\xe4\xb8\xad"));
        QVERIFY(!Frame->Modified());
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        QCOMPARE(Panel(1), QStringLiteral("Saved as UTF-8: the page still declares charset=windows-1252"));
    }

    void reopenAndSaveWithEncoding()
    {
        const std::string Path = Open("<p>\xa4</p>\r\n");
        QAction* Latin9 = Item(F()->ReopenEncoding1, "ISO-8859-15");
        QVERIFY(Latin9);
        Latin9->trigger();
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("ISO-8859-15, CR LF"));
        QCOMPARE(Memo()->Text(), std::string("<p>\xe2\x82\xac</p>\r\n"));
        QAction* Utf8 = Item(F()->SaveEncoding1, "UTF-8");
        QVERIFY(Utf8);
        Utf8->trigger();
        QCOMPARE(ReadBytes(Path), std::string("<p>\xe2\x82\xac</p>\r\n"));
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        // A save answered No keeps the encoding the file had.
        Item(F()->ReopenEncoding1, "ISO-8859-15")->trigger();
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe4\xb8\xad");
        auto No = Answer("No");
        Item(F()->SaveEncoding1, "windows-1252")->trigger();
        QTRY_VERIFY(No->Seen);
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("ISO-8859-15, CR LF"));
        QVERIFY(Frame->Modified());
    }

    void keepLineBreaksIsKept()
    {
        const QString Conf = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf";
        QVERIFY(!F()->KeepLineBreaksAction->isChecked());
        const std::string Path = Open("a\nb\n");
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        F()->KeepLineBreaksAction->trigger();
        QCOMPARE(QSettings(Conf, QSettings::IniFormat).value("View/KeepLineBreaks").toString(), QString("true"));
        F()->ReloadAction->trigger();
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, LF"));
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "c");
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("a\nb\nc"));
        F()->KeepLineBreaksAction->trigger();
        QCOMPARE(QSettings(Conf, QSettings::IniFormat).value("View/KeepLineBreaks").toString(), QString("false"));
    }

    // Ctrl+W, Ctrl+Shift+S (and Ctrl+Q, below) beside the menus' shortcuts, which the
    // menus go on showing.
    void exitKey()
    {
        QVERIFY(F()->ExitAction->shortcut().isEmpty());
        QSignalSpy Exit(F()->ExitAction, &QAction::triggered);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(Exit.count(), 1);
        QTRY_VERIFY(!Pad->isVisible());
    }
    void secondShortcuts()
    {
        QCOMPARE(F()->CloseAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        QVERIFY(F()->SaveAsAction->shortcut().isEmpty());
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(Frame->FileName(), std::string());
        // Disabled with no document: nothing.
        QTest::keyClick(Pad.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QApplication::activeModalWidget());
        F()->NewAction->trigger();
        bool Shown = false;
        WhenModal([&](QWidget* W) {
            Shown = true;
            static_cast<QDialog*>(W)->reject();
        });
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(Shown);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestFileFormats>(argc, argv);
}

#include "tst_FileFormats.moc"

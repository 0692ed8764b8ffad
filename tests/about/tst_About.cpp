// The about box on the real widgets: its form, captions, the keys that
// close it (and the one that does not), the notice, and the hidden message.
#include "app/PadAbout.h"
#include "platform/application/Application.h"
#include "platform/widgets/Controls.h"
#include "ui_PadAbout.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace Orvane;

namespace {

// Runs Fn on the first modal message box once it is up (the about box is
// modal itself, so it does not count); stops looking when it goes.
class TWhenMessageBox {
public:
    explicit TWhenMessageBox(std::function<void(QMessageBox*)> Fn) : FFn(std::move(Fn))
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                FTimer.stop();
                FSeen = true;
                FFn(Box);
            }
        });
        FTimer.start();
    }
    bool Seen() const { return FSeen; }

private:
    std::function<void(QMessageBox*)> FFn;
    QTimer FTimer;
    bool FSeen = false;
};

// Shows the about box and runs WhileOpen inside it; if the box is still up
// afterwards, OK closes it. Returns whether WhileOpen left it open.
bool RunAbout(const QString& AppName, std::function<void()> WhileOpen)
{
    auto LeftOpen = std::make_shared<bool>(false);
    QTimer::singleShot(0, [=] {
        QVERIFY(AboutForm);
        QVERIFY(QTest::qWaitFor([] { return AboutForm->isActiveWindow(); }));
        QPointer<TAboutForm> Box = AboutForm;
        WhileOpen();
        QCoreApplication::processEvents();
        *LeftOpen = Box && Box->isVisible();
        if (*LeftOpen) Box->Form()->Button1->click();
    });
    ShowAbout(AppName);
    return *LeftOpen;
}

QPoint Centre(const QRect& R)
{
    return R.center();
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    // The main window the box belongs to: off the screen's centre, so that
    // "centred on the window" and "centred on the screen" differ.
    std::unique_ptr<QWidget> Main;

private Q_SLOTS:
    void init()
    {
        SetApplicationTitle(QStringLiteral("Orvane"));
        Main = std::make_unique<QWidget>();
        Main->setGeometry(0, 0, 600, 450);
        Main->show();
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    void cleanup() { Main.reset(); }

    void Form()
    {
        TAboutForm F;
        auto* U = F.Form();
        QCOMPARE(F.size(), QSize(362, 227));
        QCOMPARE(F.minimumSize(), F.maximumSize());
        const Qt::WindowFlags Flags = F.windowFlags();
        QVERIFY(Flags & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(U->AppLabel->pos(), QPoint(10, 8));
        QCOMPARE(U->AppLabel->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(U->AppLabel->font().pointSize(), 18);
        QVERIFY(U->AppLabel->font().bold());
        QCOMPARE(U->Bevel1->geometry(), QRect(8, 47, 345, 9));
        QCOMPARE(U->Button1->geometry(), QRect(274, 194, 80, 23));
        QCOMPARE(U->Button1->text(), QStringLiteral("OK"));
        QVERIFY(!U->Button1->isDefault());
        QCOMPARE(U->Memo1->geometry(), QRect(8, 56, 345, 129));
        QVERIFY(U->Memo1->isReadOnly());
        QCOMPARE(U->Memo1->palette().color(QPalette::Base), F.palette().color(QPalette::Button));
        // Tab order: the button, the notice, round again.
        QCOMPARE(U->Button1->nextInFocusChain(), static_cast<QWidget*>(U->Memo1));
    }

    // The notice: nine lines, a blank at the end of lines 3, 4 and 6 only,
    // the maker first and the program's version last.
    void Notice()
    {
        TAboutForm F;
        const QStringList Lines = F.Form()->Memo1->toPlainText().split(u'\n');
        QCOMPARE(Lines.size(), 9);
        for (int I = 0; I < Lines.size(); ++I) QCOMPARE(Lines[I].endsWith(u' '), I == 2 || I == 3 || I == 5);
        QVERIFY(Lines[0].startsWith(QStringLiteral("Copyright (C) ")));
        QCOMPARE(Lines[8], QStringLiteral("Version 1.0.0.248"));
        QVERIFY(F.Form()->Memo1->toPlainText().contains(QStringLiteral("GPL")));
    }

    // The name is what the caller passes, not the application title, which
    // carries the file name while a document is open.
    void Captions_data()
    {
        QTest::addColumn<QString>("AppTitle");
        QTest::newRow("no document") << QStringLiteral("Orvane");
        QTest::newRow("document open") << QStringLiteral("/home/me/page.htm - Orvane");
    }
    void Captions()
    {
        QFETCH(QString, AppTitle);
        SetApplicationTitle(AppTitle);
        QPointer<TAboutForm> Shown;
        RunAbout(QStringLiteral("Orvane"), [&] {
            Shown = AboutForm;
            QCOMPARE(AboutForm->windowTitle(), QStringLiteral("About Orvane"));
            auto* Label = AboutForm->Form()->AppLabel;
            QCOMPARE(Label->text(), QStringLiteral("Orvane"));
            QCOMPARE(Label->size(), Label->sizeHint());
            // Modal over the main window, centred on it, no entry of its own.
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(AboutForm));
            QCOMPARE(AboutForm->parentWidget(), Main.get());
            QCOMPARE(AboutForm->windowHandle()->transientParent(), Main->windowHandle());
            QVERIFY((Centre(AboutForm->frameGeometry()) - Centre(Main->frameGeometry())).manhattanLength() <= 2);
        });
        QVERIFY(Shown.isNull()); // destroyed, not just hidden
        QCOMPARE(AboutForm, nullptr);
    }

    // Enter and Space act on the focused OK button; Esc does nothing.
    void Closing_data()
    {
        QTest::addColumn<QString>("How");
        QTest::addColumn<bool>("Closes");
        QTest::addColumn<int>("Result");
        QTest::newRow("Enter") << "Enter" << true << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << "KeypadEnter" << true << int(QDialog::Accepted);
        QTest::newRow("Space") << "Space" << true << int(QDialog::Accepted);
        QTest::newRow("click on OK") << "Click" << true << int(QDialog::Accepted);
        QTest::newRow("close button") << "Close" << true << int(QDialog::Rejected);
        QTest::newRow("Esc") << "Esc" << false << int(QDialog::Accepted);
    }
    void Closing()
    {
        QFETCH(QString, How);
        QFETCH(bool, Closes);
        QFETCH(int, Result);
        int Finished = -1;
        const bool LeftOpen = RunAbout(QStringLiteral("Orvane"), [&] {
            QObject::connect(AboutForm, &QDialog::finished, [&](int R) { Finished = R; });
            auto* Button = AboutForm->Form()->Button1;
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Button));
            QWindow* W = AboutForm->windowHandle();
            if (How == "Enter")
                QTest::keyClick(W, Qt::Key_Return);
            else if (How == "KeypadEnter")
                QTest::keyClick(W, Qt::Key_Enter, Qt::KeypadModifier);
            else if (How == "Space")
                QTest::keyClick(W, Qt::Key_Space);
            else if (How == "Esc")
                QTest::keyClick(W, Qt::Key_Escape);
            else if (How == "Click")
                QTest::mouseClick(Button, Qt::LeftButton);
            else
                AboutForm->close(); // what the title bar's close button sends
        });
        QCOMPARE(!LeftOpen, Closes);
        QCOMPARE(Finished, Result);
    }

    // Enter with the focus on the notice does nothing: the box has no default
    // button, only the focused button takes Enter.
    void EnterOnNotice()
    {
        const bool LeftOpen = RunAbout(QStringLiteral("Orvane"), [&] {
            QTest::keyClick(AboutForm->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(AboutForm->Form()->Memo1));
            QTest::keyClick(AboutForm->windowHandle(), Qt::Key_Return);
        });
        QVERIFY(LeftOpen);
    }

    // A click on the name with Ctrl held shows the hidden message over the
    // box, centred on the screen; any of its keys closes it, the about box
    // stays. Without Ctrl the click does nothing.
    void Secret_data()
    {
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<QString>("Dismiss");
        QTest::newRow("without Ctrl") << false << "";
        QTest::newRow("Ctrl, Enter") << true << "Enter";
        QTest::newRow("Ctrl, Esc") << true << "Esc";
        QTest::newRow("Ctrl, close button") << true << "Close";
        QTest::newRow("Ctrl, click on OK") << true << "Click";
    }
    void Secret()
    {
        QFETCH(bool, Ctrl);
        QFETCH(QString, Dismiss);
        SetApplicationTitle(QStringLiteral("/home/me/page.htm - Orvane"));
        QMessageBox::Icon Icon = QMessageBox::Critical;
        QString Title, Text, ButtonText;
        int Buttons = 0;
        bool OverAbout = false;
        QPoint BoxCentre;
        bool AboutOpenAfter = false;
        const bool LeftOpen = RunAbout(QStringLiteral("Orvane"), [&] {
            TWhenMessageBox Answer([&](QMessageBox* Box) {
                Icon = Box->icon();
                Title = Box->windowTitle();
                Text = Box->text();
                Buttons = Box->buttons().size();
                ButtonText = Buttons ? Box->buttons().first()->text() : QString();
                OverAbout = AboutForm && Box->parentWidget() == AboutForm;
                BoxCentre = Centre(Box->frameGeometry());
                QWindow* W = Box->windowHandle();
                if (Dismiss == "Enter")
                    QTest::keyClick(W, Qt::Key_Return);
                else if (Dismiss == "Esc")
                    QTest::keyClick(W, Qt::Key_Escape);
                else if (Dismiss == "Click")
                    Box->buttons().first()->click();
                else
                    Box->close();
            });
            auto* Label = AboutForm->Form()->AppLabel;
            const Qt::KeyboardModifiers Mods = Ctrl ? Qt::ControlModifier : Qt::NoModifier;
            if (Ctrl) QTest::keyPress(AboutForm->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
            QTest::mouseClick(Label, Qt::LeftButton, Mods, QPoint(5, 5));
            if (Ctrl) QTest::keyRelease(AboutForm->windowHandle(), Qt::Key_Control, Qt::NoModifier);
            QCOMPARE(Answer.Seen(), Ctrl);
            AboutOpenAfter = AboutForm && AboutForm->isVisible() &&
                             QApplication::activeModalWidget() == static_cast<QWidget*>(AboutForm);
        });
        QVERIFY(LeftOpen);
        QVERIFY(AboutOpenAfter);
        if (!Ctrl) return;
        QCOMPARE(Text, QStringLiteral("Yeah!!! This is secret."));
        QCOMPARE(Title, QStringLiteral("/home/me/page.htm - Orvane"));
        QCOMPARE(Icon, QMessageBox::NoIcon);
        QCOMPARE(Buttons, 1);
        QCOMPARE(ButtonText, QStringLiteral("OK"));
        QVERIFY(OverAbout);
        const QPoint ScreenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((BoxCentre - ScreenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2").arg(BoxCentre.x()).arg(BoxCentre.y())));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_About.moc"

// The key state as the X server holds it: real key presses sent by xdotool
// to an Xvfb server of the test's own (tests/support/with_xvfb.py), with no key event ever reaching the
// program. A click whose own event carries no modifier still finds Ctrl
// down, as the about box's hidden message needs.
#include "app/PadAbout.h"
#include "platform/application/Application.h"
#include "platform/widgets/Controls.h"
#include "platform/application/KeyState.h"
#include "ui_PadAbout.h"
#include "util/MiscUnit.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace Orvane;

namespace {

// Presses (Down) or releases keys on the X server itself.
void Xdotool(const char* Action, const QString& Keys)
{
    if (Keys.isEmpty()) return;
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QString::fromLatin1(Action), Keys}), 0);
}

} // namespace

class TestKeyState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void KeyDown_data()
    {
        QTest::addColumn<QString>("Held");
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<bool>("Shift");
        QTest::addColumn<bool>("Alt");
        QTest::newRow("nothing") << "" << false << false << false;
        QTest::newRow("left Ctrl") << "Control_L" << true << false << false;
        QTest::newRow("right Ctrl") << "Control_R" << true << false << false;
        QTest::newRow("Shift") << "Shift_L" << false << true << false;
        QTest::newRow("Alt") << "Alt_L" << false << false << true;
        QTest::newRow("Ctrl+Shift") << "Control_R+Shift_R" << true << true << false;
        QTest::newRow("a letter") << "a" << false << false << false;
    }
    void KeyDown()
    {
        QFETCH(QString, Held);
        QFETCH(bool, Ctrl);
        QFETCH(bool, Shift);
        QFETCH(bool, Alt);
        Xdotool("keydown", Held);
        const bool CtrlDown = IsKeyDown(VK_CONTROL), ShiftDown = IsKeyDown(VK_SHIFT), AltDown = IsKeyDown(VK_MENU);
        Xdotool("keyup", Held);
        QCOMPARE(CtrlDown, Ctrl);
        QCOMPARE(ShiftDown, Shift);
        QCOMPARE(AltDown, Alt);
        QVERIFY(!IsKeyDown(VK_CONTROL)); // released again
    }

    void SecretWithHeldCtrl_data()
    {
        QTest::addColumn<QString>("Held");
        QTest::addColumn<bool>("Shown");
        QTest::newRow("no key") << "" << false;
        QTest::newRow("left Ctrl") << "Control_L" << true;
        QTest::newRow("right Ctrl") << "Control_R" << true;
        QTest::newRow("Shift") << "Shift_L" << false;
    }
    void SecretWithHeldCtrl()
    {
        QFETCH(QString, Held);
        QFETCH(bool, Shown);
        SetApplicationTitle(QStringLiteral("Orvane"));
        TAboutForm Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        bool Seen = false;
        QTimer Answer;
        Answer.setInterval(10);
        connect(&Answer, &QTimer::timeout, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Seen = Box->text() == QStringLiteral("Yeah!!! This is secret.");
                Box->buttons().first()->click();
            }
        });
        Answer.start();
        Xdotool("keydown", Held);
        // The click's own event says no key is held: only the server knows.
        QTest::mouseClick(Form.Form()->AppLabel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Xdotool("keyup", Held);
        QCOMPARE(Seen, Shown);
    }
};

int main(int argc, char** argv)
{
    // The X server is the test's own (CTest runs it under
    // tests/support/with_xvfb.py): xdotool must never press keys on the
    // user's desktop.
    if (qEnvironmentVariableIsEmpty("ORVANE_XVFB_DISPLAY")) {
        std::printf("SKIP: no X server of the test's own: run it under tests/support/with_xvfb.py\n");
        return 0;
    }
    ::setenv("DISPLAY", qgetenv("ORVANE_XVFB_DISPLAY").constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication App(argc, argv);
    TestKeyState Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_KeyState.moc"

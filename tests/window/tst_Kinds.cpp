// The window and the kinds of document: a file opens as the kind its name
// says by every way in (Open, a drop, the command line, Reopen and Reopen
// with encoding), coloured and saved byte for byte; New makes a page; a
// save under another kind's name opens the file as that kind; the window's
// concerns follow the frame that takes the other's place.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "app/FrameKinds.h"
#include "frames/CssFrame.h"
#include "frames/HtmFrame.h"
#include "frames/JsFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/ProblemList.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_CssFrame.h"
#include "ui_HtmFrame.h"
#include "ui_JsFrame.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

Q_DECLARE_METATYPE(Orvane::TDocumentKind)

namespace {

const char* const Stylesheet = "p { color: red; }\r\n";
const char* const Script = "let s = `</li>`;\r\n";

// Answers the next file dialog with Path.
void ChooseInDialog(const QString& Path)
{
    WhenModal(
        [Path](QWidget* W) {
            auto* D = static_cast<QFileDialog*>(W);
            D->selectFile(Path);
            D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path);
            static_cast<QDialog*>(D)->accept();
        },
        10000, [](QWidget* W) { return bool(qobject_cast<QFileDialog*>(W)); });
}

} // namespace

class TestKinds : public TPadFixture {
    Q_OBJECT

    TFileFrame* Shown() const { return Pad->FileFrame(); }
    TMemo* ShownMemo() const
    {
        if (auto* C = qobject_cast<TCssFrame*>(Shown())) return C->Form()->CssMemo;
        if (auto* J = qobject_cast<TJsFrame*>(Shown())) return J->Form()->JsMemo;
        return static_cast<THtmFrame*>(Shown())->Form()->HtmMemo;
    }
    int StyleAt(long At)
    {
        ShownMemo()->SendScintilla(S::SCI_COLOURISE, 0L, -1L);
        return int(ShownMemo()->SendScintilla(S::SCI_GETSTYLEAT, At));
    }
    QAction* Item(QMenu* Menu, const QString& Text)
    {
        Q_EMIT Menu->aboutToShow();
        for (QAction* A : Menu->actions())
            if (A->text().endsWith(Text)) return A;
        return nullptr;
    }
    void Drop(const std::string& Path)
    {
        auto* Data = new QMimeData;
        Data->setUrls({QUrl::fromLocalFile(QString::fromStdString(Path))});
        QWidget* To = ShownMemo()->viewport();
        const QPoint At = To->rect().center();
        QDragEnterEvent Enter(At, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(To, &Enter);
        QDropEvent E(At, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(To, &E);
        QTRY_COMPARE(Shown()->FileName(), Path);
        delete Data;
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        SetApplicationTitle(QStringLiteral("Orvane"));
    }

    // Each way in, for each kind: the frame of the kind, its text, its
    // colours, and its save byte for byte.
    void opensAsItsKind_data()
    {
        QTest::addColumn<QString>("Way");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<TDocumentKind>("Kind");
        for (const char* Way : {"Open", "drop", "command line", "Reopen", "Reopen with encoding"}) {
            const std::pair<const char*, TDocumentKind> Names[] = {
                {"style.css", TDocumentKind::Stylesheet}, {"SHOUT.CSS", TDocumentKind::Stylesheet},
                {"app.js", TDocumentKind::Script},        {"module.mjs", TDocumentKind::Script},
                {"page.htm", TDocumentKind::Page},        {"notes.txt", TDocumentKind::Page}};
            for (auto [Name, Kind] : Names)
                QTest::newRow(qPrintable(QString("%1, %2").arg(Way, Name))) << QString(Way) << QString(Name) << Kind;
        }
    }
    void opensAsItsKind()
    {
        QFETCH(QString, Way);
        QFETCH(QString, Name);
        QFETCH(TDocumentKind, Kind);
        const std::string Text = Kind == TDocumentKind::Script ? Script : Stylesheet;
        const std::string Path = Dir->Path(Name.toStdString());
        WriteBytes(Path, Text);
        if (Way == "command line") {
            Start(Path);
        } else {
            Start();
            if (Way == "Open") {
                ChooseInDialog(QString::fromStdString(Path));
                F()->OpenAction->trigger();
            } else if (Way == "drop") {
                Drop(Path);
            } else if (Way == "Reopen" || Way == "Reopen with encoding") {
                Pad->OpenDocument(Path);
                Pad->NewActionExecute();
                QCOMPARE(FrameKind(*Shown()), TDocumentKind::Page);
                QAction* Recent = Item(F()->ReopenMenu, QString::fromStdString(Path));
                QVERIFY(Recent);
                Recent->trigger();
                if (Way == "Reopen with encoding") {
                    QAction* Latin9 = Item(F()->ReopenEncodingMenu, "ISO-8859-15");
                    QVERIFY(Latin9);
                    Latin9->trigger();
                    QCOMPARE(Shown()->EncodingCaption(), std::string("ISO-8859-15"));
                }
            }
        }
        QCOMPARE(Shown()->FileName(), Path);
        QCOMPARE(FrameKind(*Shown()), Kind);
        QCOMPARE(ShownMemo()->Text(), Text);
        QVERIFY(ShownMemo()->isVisible());
        QCOMPARE(Pad->Caption(), QString::fromStdString(Path) + " - Orvane");
        // Coloured as its language: the first word of each text.
        switch (Kind) {
        case TDocumentKind::Stylesheet:
            QCOMPARE(StyleAt(0), int(QsciLexerCSS::Tag));
            break;
        case TDocumentKind::Script:
            QCOMPARE(StyleAt(0), int(QsciLexerJavaScript::Keyword));
            QCOMPARE(StyleAt(long(Text.find("</li>"))), int(QsciLexerJavaScript::RawString));
            break;
        case TDocumentKind::Page:
            break;
        }
        // Saved byte for byte, and changed, as typed.
        QVERIFY(Pad->SaveDocument(Path));
        QCOMPARE(ReadBytes(Path), Text);
        ShownMemo()->setFocus();
        QTest::keyClick(ShownMemo(), Qt::Key_End);
        QTest::keyClicks(ShownMemo(), "x");
        QVERIFY(Shown()->Modified());
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), Text.substr(0, Text.find('\r')) + "x\r\n");
    }

    // Every kind offers every kind in its dialogs, the web's files first.
    void filters()
    {
        Start();
        const std::string Path = Dir->Path("a.css");
        WriteBytes(Path, Stylesheet);
        Pad->OpenDocument(Path);
        auto Seen = std::make_shared<QStringList>();
        WhenModal([=](QWidget* W) {
            auto* Types = W->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int I = 0; I < Types->count(); ++I) *Seen << Types->itemText(I);
            static_cast<QDialog*>(W)->reject();
        });
        F()->SaveAsAction->trigger();
        QCOMPARE(*Seen, (QStringList{"Web files (*.htm;*.html;*.css;*.js;*.mjs)", "Htm files (*.htm;*.html)",
                                     "Stylesheets (*.css)", "Scripts (*.js;*.mjs)", "All files (*.*)"}));
    }

    // New after a stylesheet: a page, with the View choices as they were.
    void newAfterAStylesheet()
    {
        Start();
        F()->LineNumbersAction->trigger();
        const std::string Path = Dir->Path("a.css");
        WriteBytes(Path, Stylesheet);
        Pad->OpenDocument(Path);
        QVERIFY(Shown()->ViewOptions().LineNumbers);
        // The window hears the frame now shown, and it hears the choices.
        F()->WordWrapAction->trigger();
        QVERIFY(Shown()->ViewOptions().WordWrap);
        F()->NewAction->trigger();
        QCOMPARE(FrameKind(*Shown()), TDocumentKind::Page);
        QVERIFY(QString::fromStdString(Shown()->FileName()).endsWith("/noname.htm"));
        QVERIFY(Shown()->ViewOptions().LineNumbers && Shown()->ViewOptions().WordWrap);
        QVERIFY(F()->LineNumbersAction->isChecked());
        QVERIFY(ShownMemo()->isVisible());
        // Only one frame is left in the window.
        QTRY_COMPARE(F()->centralwidget->findChildren<TFileFrame*>().size(), qsizetype(1));
    }

    // A page saved as a stylesheet is one from then on: what was typed is
    // kept, in the file and on the screen; and back.
    void saveAsAnotherKind()
    {
        Start();
        ShownMemo()->setFocus();
        QTest::keyClicks(ShownMemo(), "p { color: red; }");
        const std::string Path = Dir->Path("typed.css");
        ChooseInDialog(QString::fromStdString(Path));
        F()->SaveAsAction->trigger();
        QCOMPARE(FrameKind(*Shown()), TDocumentKind::Stylesheet);
        QCOMPARE(Shown()->FileName(), Path);
        QCOMPARE(ReadBytes(Path), std::string("p { color: red; }"));
        QCOMPARE(ShownMemo()->Text(), std::string("p { color: red; }"));
        QVERIFY(!Shown()->Modified());
        QVERIFY(!F()->SaveAction->isEnabled());
        QCOMPARE(Pad->Caption(), QString::fromStdString(Path) + " - Orvane");
        QCOMPARE(StyleAt(0), int(QsciLexerCSS::Tag));
        // The keys go on to the text (offscreen, the dialog's window stays
        // the active one).
        QCOMPARE(Pad->focusWidget(), static_cast<QWidget*>(ShownMemo()));

        // In its encoding, whatever the bytes alone would be taken for.
        ShownMemo()->SendScintilla(S::SCI_APPENDTEXT, 9, " /* \xc3\xa9 */");
        QAction* Latin1 = Item(F()->SaveEncodingMenu, "ISO-8859-15");
        QVERIFY(Latin1);
        Latin1->trigger();
        QCOMPARE(ReadBytes(Path), std::string("p { color: red; } /* \xe9 */"));
        const std::string Page = Dir->Path("typed.htm");
        ChooseInDialog(QString::fromStdString(Page));
        F()->SaveAsAction->trigger();
        QCOMPARE(FrameKind(*Shown()), TDocumentKind::Page);
        QCOMPARE(ReadBytes(Page), std::string("p { color: red; } /* \xe9 */"));
        QCOMPARE(Shown()->EncodingCaption(), std::string("ISO-8859-15"));
        QCOMPARE(ShownMemo()->Text(), std::string("p { color: red; } /* \xc3\xa9 */"));
    }

    // The problems panel: HTML Tidy's findings for a page, none of them for
    // a stylesheet or a script, and the page's again after them.
    void noHtmlProblemsForCode()
    {
        Start();
        const std::string Page = Dir->Path("p.htm");
        WriteBytes(Page, "<p>no doctype\r\n");
        const std::string Css = Dir->Path("a.css"), Js = Dir->Path("a.js");
        // Markup in a comment, which HTML Tidy would find fault with.
        WriteBytes(Css, "/* <p>no doctype */\r\n");
        WriteBytes(Js, "/* <p>no doctype */\r\n");
        F()->ProblemsAction->trigger();
        Pad->OpenDocument(Page);
        QTRY_VERIFY_WITH_TIMEOUT(F()->ProblemList->RowCount() > 0, 20000);
        for (const std::string& Code : {Css, Js}) {
            Pad->OpenDocument(Code);
            QCOMPARE(F()->ProblemList->RowCount(), 0);
            QTest::qWait(1500);
            QCOMPARE(F()->ProblemList->RowCount(), 0);
            QVERIFY(Shown()->Problems().empty());
        }
        Pad->OpenDocument(Page);
        QTRY_VERIFY_WITH_TIMEOUT(F()->ProblemList->RowCount() > 0, 20000);
    }

    // A file that cannot be read leaves the frame and its document.
    void failedOpenKeepsTheDocument()
    {
        Start();
        ShownMemo()->setFocus();
        QTest::keyClicks(ShownMemo(), "typed");
        THtmFrame* Before = Frame;
        const auto Raised = TestSupport::Raised([&] { Pad->OpenDocument(Dir->Path("missing.css")); });
        QVERIFY(!Raised.first.empty());
        QCOMPARE(Shown(), static_cast<TFileFrame*>(Before));
        QCOMPARE(ShownMemo()->Text(), std::string("typed"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestKinds>(argc, argv);
}
#include "tst_Kinds.moc"

// Printing the page as the preview renders it: the file as saved, through
// Qt's print dialog, here to a PDF file.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

class TestPreviewPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsTheFileAsSaved()
    {
        TDir D;
        THtmFrame Frame;
        Frame.resize(500, 400);
        Frame.show();
        QVERIFY(!Frame.CanPrint());
        const std::string Page = D.Path("page.htm");
        WriteBytes(Page, "<meta charset=\"windows-1252\"><h1>Caf\xe9 on paper</h1>\r\n");
        Frame.LoadFile(Page);
        QVERIFY(Frame.CanPrint());
        // Unsaved text is not what prints.
        Frame.Form()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 7, "unsaved");
        const QString Pdf = QString::fromStdString(D.Path("out.pdf"));
        bool Asked = false;
        WhenModal(
            [&](QWidget* W) {
                auto* Dialog = qobject_cast<QPrintDialog*>(W);
                if (!Dialog) return static_cast<QDialog*>(W)->reject();
                Asked = true;
                Dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                Dialog->printer()->setOutputFileName(Pdf);
                Dialog->done(QDialog::Accepted);
            },
            30000);
        // What the frame's Print does, with the end of the print heard.
        int Printed = -1;
        Frame.Form()->HtmView->PrintFile(Frame.FilePath(), nullptr, [&](bool Ok) { Printed = Ok; });
        QTRY_VERIFY_WITH_TIMEOUT(Asked, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(Printed >= 0, 30000);
        QCOMPARE(Printed, 1);
        QVERIFY(QFileInfo(Pdf).size() > 1000);
        QFile F(Pdf);
        QVERIFY(F.open(QIODevice::ReadOnly));
        QCOMPARE(F.read(5), QByteArray("%PDF-"));
        // The frame's own command goes the same way: it brings the dialog.
        Asked = false;
        WhenModal(
            [&](QWidget* W) {
                Asked = true;
                static_cast<QDialog*>(W)->reject();
            },
            30000);
        Frame.Print(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(Asked, 30000);
    }
};

int main(int argc, char** argv)
{
    // The engine as the program sets it up.
    PrepareWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication App(argc, argv);
    TestPreviewPrint Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_PreviewPrint.moc"

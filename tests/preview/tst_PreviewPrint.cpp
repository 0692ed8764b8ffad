// Printing the page as the preview renders it: the file as saved, through
// Qt's print dialog, here to a PDF file.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWebEngineView>
#include <QPrinter>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

class TestPreviewPrint : public QObject {
    Q_OBJECT

    // Prints the frame's file to a PDF file chosen in the dialog: 1 when
    // it was printed, 0 when not, -1 when the print never ended.
    // Asked: set once the print dialog is shown.
    static int PrintToPdf(THtmFrame& Frame, const QString& Pdf, bool* Asked = nullptr)
    {
        WhenModal(
            [Pdf, Asked](QWidget* W) {
                auto* Dialog = qobject_cast<QPrintDialog*>(W);
                if (!Dialog) return static_cast<QDialog*>(W)->reject();
                if (Asked) *Asked = true;
                Dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                Dialog->printer()->setOutputFileName(Pdf);
                Dialog->done(QDialog::Accepted);
            },
            30000);
        int Printed = -1;
        Frame.Form()->HtmView->PrintFile(Frame.FilePath(), nullptr, [&](bool Ok) { Printed = Ok; });
        (void)QTest::qWaitFor([&] { return Printed >= 0; }, 30000);
        return Printed;
    }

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
        // What the frame's Print does, with the end of the print heard.
        bool Asked = false;
        const int Printed = PrintToPdf(Frame, Pdf, &Asked);
        QVERIFY(Asked);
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

    // A PDF file chosen in the dialog is the engine's own PDF: the page's
    // text stays text, to select and search, in a file a small part of the
    // size of the same page painted as pictures into the printer.
    void pdfKeepsTheText()
    {
        TDir D;
        THtmFrame Frame;
        Frame.resize(500, 400);
        Frame.show();
        const std::string Page = D.Path("page.htm");
        WriteBytes(Page, "<!DOCTYPE html><meta charset=\"utf-8\"><title>t</title>"
                         "<h1>Quarterly report</h1><p>Searchable words on paper.</p>\r\n");
        Frame.LoadFile(Page);
        const QString Pdf = QString::fromStdString(D.Path("out.pdf"));
        // A file that cannot be written is a print that failed, as a
        // printer's would be; the next print is not held by it.
        QCOMPARE(PrintToPdf(Frame, QString::fromStdString(D.Path("no such folder/out.pdf"))), 0);
        QCOMPARE(PrintToPdf(Frame, Pdf), 1);
        QFile F(Pdf);
        QVERIFY(F.open(QIODevice::ReadOnly));
        const QByteArray Bytes = F.readAll();
        QVERIFY(Bytes.startsWith("%PDF-"));
        // A font object, not only a resource dictionary that names none.
        QVERIFY2(QRegularExpression(QStringLiteral("/Type\\s*/Font\\b")).match(QString::fromLatin1(Bytes)).hasMatch(),
                 "no font in the PDF: the page was printed as pictures");

        // The same page painted into a printer, as a real printer gets it.
        auto* View = qobject_cast<QWebEngineView*>(Frame.Form()->HtmView->View());
        QVERIFY(View);
        QPrinter Painted(QPrinter::HighResolution);
        Painted.setOutputFormat(QPrinter::PdfFormat);
        const QString Pictures = QString::fromStdString(D.Path("pictures.pdf"));
        Painted.setOutputFileName(Pictures);
        QSignalSpy Finished(View, &QWebEngineView::printFinished);
        View->print(&Painted);
        QVERIFY(Finished.wait(30000));
        QVERIFY(Finished.at(0).at(0).toBool());
        QVERIFY2(Bytes.size() * 10 < QFileInfo(Pictures).size(),
                 qPrintable(QStringLiteral("%1 bytes against %2").arg(Bytes.size()).arg(QFileInfo(Pictures).size())));

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is needed to read the text back (./build.sh test installs poppler-utils)");
        QProcess Text;
        Text.start("pdftotext", {Pdf, "-"});
        QVERIFY(Text.waitForFinished(30000));
        QCOMPARE(Text.exitCode(), 0);
        const QString Read = QString::fromUtf8(Text.readAllStandardOutput()).simplified();
        QVERIFY2(Read.contains("Quarterly report") && Read.contains("Searchable words on paper."), qPrintable(Read));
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

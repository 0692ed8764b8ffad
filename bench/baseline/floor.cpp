// The floor of the real program's components: a main window with a
// QsciScintilla on a tab page (tabs at the bottom), the file read with
// QFile::readAll and handed over in one SCI_SETTEXT; no menus, no tool bar,
// no web view. What the program does beyond this is its own cost.
//
//   orvane_floor [--steady-caret] [file]
//
// --steady-caret stops the caret's blink: on a line of megabytes every blink
// lays the whole line out again and the floor never rests, so its cost per
// key could not be told from its blinking (the real program does not blink
// on such a line either).
//
// Ctrl+S writes the editor's bytes to <file>.baseline-save with a plain
// write() and fsync(), as the other yardsticks do.
#include "../common/PlainSave.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    bool SteadyCaret = false;
    const char* File = nullptr;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--steady-caret") == 0)
            SteadyCaret = true;
        else
            File = argv[I];
    }
    QMainWindow Window;
    Window.resize(600, 450);
    auto* Tabs = new QTabWidget;
    Tabs->setTabPosition(QTabWidget::South);
    auto* Editor = new QsciScintilla;
    // The real program's font: the width of every character laid out counts.
    QFont Font(QStringLiteral("Courier New"));
    Font.setPointSize(10);
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          Font.family().toUtf8().constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, 10);
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
    if (SteadyCaret) Editor->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0L);
    if (File) {
        QFile F(QString::fromLocal8Bit(File));
        if (F.open(QIODevice::ReadOnly)) {
            const QByteArray Text = F.readAll(); // ends in a NUL, as SCI_SETTEXT wants
            Editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, Text.constData());
        }
    }
    Tabs->addTab(Editor, QStringLiteral("Text"));
    Window.setCentralWidget(Tabs);
    if (File) BindPlainSave(Window, Editor, std::string(File) + ".baseline-save");
    Window.show();
    return App.exec();
}

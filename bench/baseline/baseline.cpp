// The least a Qt program does to show a file in QScintilla: one main window,
// the file read whole and handed over in one SCI_ADDTEXT.
//
//   orvane_baseline [file]           main window with the editor
//   orvane_baseline --window-only    only an empty main window
//   orvane_baseline_web [file]       main window with the editor on one tab
//                                    and a web view on another, created at
//                                    start; Ctrl+Tab turns and shows the file
//   orvane_baseline_web --no-view    the editor alone, in a program that
//                                    links Qt WebEngine and shares GL contexts
//
// Ctrl+S writes the editor's bytes to <file>.baseline-save with a plain
// write() and fsync(): the least a save can cost.
#include "../common/PlainSave.h"

#include <Qsci/qsciscintillabase.h>

#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QMainWindow>
#include <QShortcut>
#ifdef BASELINE_WEBVIEW
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineView>
#endif

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    bool WindowOnly = false;
#ifdef BASELINE_WEBVIEW
    bool WebView = true;
#else
    const bool WebView = false;
#endif
    const char* File = nullptr;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--window-only") == 0) WindowOnly = true;
#ifdef BASELINE_WEBVIEW
        else if (std::strcmp(argv[I], "--no-view") == 0)
            WebView = false;
#endif
        else
            File = argv[I];
    }
#ifdef BASELINE_WEBVIEW
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
#endif
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.resize(600, 450);
    if (WindowOnly) {
        Window.show();
        return App.exec();
    }

    auto* Editor = new QsciScintillaBase;
    QFont Font(QStringLiteral("Courier New"));
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          Font.family().toUtf8().constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, 10);
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
    if (File) {
        const std::string Text = PlainFile::ReadWhole(File);
        Editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, Text.size(), Text.data());
    }
#ifdef BASELINE_WEBVIEW
    if (WebView) {
        auto* Tabs = new QTabWidget;
        Tabs->addTab(Editor, QStringLiteral("Text"));
        auto* View = new QWebEngineView;
        Tabs->addTab(View, QStringLiteral("Preview"));
        Window.setCentralWidget(Tabs);
        const QUrl Url = File ? QUrl::fromLocalFile(QString::fromLocal8Bit(File)) : QUrl();
        auto* Turn = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &Window);
        Turn->setContext(Qt::ApplicationShortcut);
        QObject::connect(Turn, &QShortcut::activated, &Window, [Tabs, View, Url] {
            const int Next = 1 - Tabs->currentIndex();
            if (Next == 1)
                View->setUrl(Url);
            else
                View->stop();
            Tabs->setCurrentIndex(Next);
        });
    } else
#endif
    {
        Window.setCentralWidget(Editor);
    }
    if (File) BindPlainSave(Window, Editor, std::string(File) + ".baseline-save");
    Window.show();
    return App.exec();
}

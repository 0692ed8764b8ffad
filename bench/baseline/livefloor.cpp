// The floor of the live page, measured beside it: a QsciScintilla and one
// QWebEngineView side by side, the view showing the file; at each change of
// the text, the moment it comes, the part that changed (the text between the
// common head and tail) is sent with runJavaScript to a script in the view's
// own world, which puts it into the text it keeps, parses that and changes
// the nodes that differ. No timer, no second view, no check of what may be
// patched: the least a page patched at each key costs the engine.
//
//   orvane_live_floor file
//
// The file is taken to be ASCII (the live benchmark's documents are): its
// bytes are its UTF-16 units. The window's title ends in " - Orvane floor".
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QSplitter>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>

namespace {

// Kept in the view's world of the program; parsed whole at each change,
// nodes compared from both ends of each list of children, the ones between
// changed in place when of the same kind and replaced otherwise.
const char* const PatchScript = R"((() => {
  const morph = (a, b) => {
    if (a.nodeType !== Node.ELEMENT_NODE) { if (a.nodeValue !== b.nodeValue) a.nodeValue = b.nodeValue; return; }
    for (const x of Array.from(a.attributes)) if (!b.hasAttribute(x.name)) a.removeAttribute(x.name);
    for (const y of Array.from(b.attributes)) if (a.getAttribute(y.name) !== y.value) a.setAttribute(y.name, y.value);
    children(a, b);
  };
  const children = (a, b) => {
    const x = Array.from(a.childNodes), y = Array.from(b.childNodes);
    let i = 0, j = 0;
    while (i < x.length && i < y.length && x[i].isEqualNode(y[i])) ++i;
    while (j < x.length - i && j < y.length - i && x[x.length - 1 - j].isEqualNode(y[y.length - 1 - j])) ++j;
    const after = x.length - j < x.length ? x[x.length - j] : null;
    let k = i;
    for (; k < x.length - j && k < y.length - j; ++k)
      if (x[k].nodeName === y[k].nodeName) morph(x[k], y[k]); else a.replaceChild(document.importNode(y[k], true), x[k]);
    for (let m = k; m < x.length - j; ++m) a.removeChild(x[m]);
    for (let m = k; m < y.length - j; ++m) a.insertBefore(document.importNode(y[m], true), after);
  };
  window.floorPatch = c => {
    const old = window.floorText;
    window.floorText = old.slice(0, c.head) + c.text + old.slice(old.length - c.tail);
    children(document, new DOMParser().parseFromString(window.floorText, 'text/html'));
  };
})();)";

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    if (argc < 2) return 2;
    const QString Path = QString::fromLocal8Bit(argv[1]);
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return 1;
    QByteArray Shown = File.readAll();

    QMainWindow Window;
    Window.setWindowTitle(QFileInfo(Path).fileName() + QStringLiteral(" - Orvane floor"));
    Window.resize(1000, 700);
    auto* Split = new QSplitter;
    auto* Editor = new QsciScintilla;
    QFont Font(QStringLiteral("Courier New"));
    Font.setPointSize(10);
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          Font.family().toUtf8().constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, 10);
    Editor->SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
    Editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, Shown.constData());
    auto* View = new QWebEngineView;
    QWebEngineScript Script;
    Script.setSourceCode(QString::fromUtf8(PatchScript));
    Script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    Script.setWorldId(QWebEngineScript::ApplicationWorld);
    View->page()->scripts().insert(Script);
    Split->addWidget(Editor);
    Split->addWidget(View);
    Window.setCentralWidget(Split);

    bool Given = false;
    QObject::connect(View, &QWebEngineView::loadFinished, View, [&](bool) {
        if (Given) return;
        Given = true;
        View->page()->runJavaScript(
            QStringLiteral("window.floorText = ") +
                QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("t"), QString::fromLatin1(Shown)}})
                                      .toJson(QJsonDocument::Compact)) +
                QStringLiteral(".t"),
            QWebEngineScript::ApplicationWorld);
    });
    QObject::connect(Editor, &QsciScintilla::textChanged, View, [&] {
        if (!Given) return;
        const auto Length = qsizetype(Editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        const char* Now =
            reinterpret_cast<const char*>(Editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        const qsizetype Shorter = std::min(Length, Shown.size());
        qsizetype Head = 0, Tail = 0;
        while (Head < Shorter && Now[Head] == Shown[Head]) ++Head;
        while (Tail < Shorter - Head && Now[Length - 1 - Tail] == Shown[Shown.size() - 1 - Tail]) ++Tail;
        const QJsonObject Change{{QStringLiteral("head"), qint64(Head)},
                                 {QStringLiteral("tail"), qint64(Tail)},
                                 {QStringLiteral("text"), QString::fromLatin1(Now + Head, Length - Head - Tail)}};
        Shown = QByteArray(Now, Length);
        View->page()->runJavaScript(QStringLiteral("floorPatch(") +
                                        QString::fromUtf8(QJsonDocument(Change).toJson(QJsonDocument::Compact)) +
                                        QLatin1Char(')'),
                                    QWebEngineScript::ApplicationWorld);
    });
    View->setUrl(QUrl::fromLocalFile(QFileInfo(Path).absoluteFilePath()));
    Window.show();
    Split->setSizes({500, 500});
    return App.exec();
}

// The engine's floor for a stylesheet changed on disk, measured beside the
// live page: one QWebEngineView showing the page, the page's linked sheet
// watched with a QFileSystemWatcher, and at each change, the moment it is
// told, the sheet's new text put into the page with runJavaScript. No wait
// for the file to be left alone, no check of who uses the sheet, no other
// process: the least a sheet followed in place costs the engine.
//
//   orvane_sheet_floor [--fetch] page.html style.css
//
// By default the text is read here and set as a <style> element's text in
// place of the link (the first change swaps the link for it); with --fetch
// the link's address is set again instead (a new query each time), so that
// the engine fetches the sheet itself, as the live page has it do.
//
// The window is the size of the program's, the view on its right half, as
// the live page beside the text is; its title ends in " - Orvane sheet floor".
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QSplitter>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <cstring>
#include <unistd.h>

namespace {

// In the program's world of the page: the page's own scripts see nothing
// of it but the change of the sheet.
const char* const SetText = R"((text => {
  let style = document.getElementById('orvane-floor-sheet');
  if (!style) {
    style = document.createElement('style');
    style.id = 'orvane-floor-sheet';
    const link = document.querySelector('link[rel=stylesheet]');
    link.after(style);
    link.remove();
  }
  style.textContent = text;
}))";

const char* const Refetch = R"((n => {
  const link = document.querySelector('link[rel=stylesheet]');
  link.href = link.getAttribute('href').replace(/\?.*$/, '') + '?' + n;
}))";

} // namespace

int main(int argc, char** argv)
{
    // What Qt WebEngine asks of a program that uses it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QApplication App(argc, argv);
    bool Fetch = false;
    QStringList Files;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--fetch") == 0)
            Fetch = true;
        else
            Files.append(QString::fromLocal8Bit(argv[I]));
    }
    if (Files.size() != 2) return 2;
    const QString Page = QFileInfo(Files[0]).absoluteFilePath();
    const QString Sheet = QFileInfo(Files[1]).absoluteFilePath();

    QMainWindow Window;
    Window.setWindowTitle(QFileInfo(Page).fileName() + QStringLiteral(" - Orvane sheet floor"));
    Window.resize(1000, 700);
    auto* Split = new QSplitter;
    auto* View = new QWebEngineView;
    Split->addWidget(new QWidget);
    Split->addWidget(View);
    Window.setCentralWidget(Split);

    QFileSystemWatcher Watch;
    Watch.addPath(Sheet);
    int Changes = 0;
    QObject::connect(&Watch, &QFileSystemWatcher::fileChanged, View, [&](const QString& Name) {
        // A file replaced by a rename is a new file under the old name.
        if (!Watch.files().contains(Name)) Watch.addPath(Name);
        QString Call;
        if (Fetch) {
            Call = QString::fromUtf8(Refetch) + QStringLiteral("(%1)").arg(++Changes);
        } else {
            QFile File(Name);
            if (!File.open(QIODevice::ReadOnly)) return;
            const QJsonArray Text{QString::fromUtf8(File.readAll())};
            const QByteArray Json = QJsonDocument(Text).toJson(QJsonDocument::Compact);
            Call = QString::fromUtf8(SetText) + QLatin1Char('(') + QString::fromUtf8(Json) + QStringLiteral("[0])");
        }
        View->page()->runJavaScript(Call, QWebEngineScript::ApplicationWorld);
    });
    View->setUrl(QUrl::fromLocalFile(Page));
    Window.show();
    Split->setSizes({500, 500});
    return App.exec();
}

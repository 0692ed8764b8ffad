// What the tests of previewed pages share: a window with the HTML frame on
// the real engine, page turns, scripts run in the page, the engine's own
// processes read from /proc, and a local web server standing in for the web.
#pragma once

#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QAction>
#include <QDirIterator>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace TestSupport {

// The web: a folder served on 127.0.0.1 by tests/preview/web_server.py,
// which reports each request and WebSocket message as a line.
class TWebServer {
public:
    TWebServer()
    {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start("python3", {ORVANE_WEB_SERVER, QString::fromStdString(FRoot.Path())});
        if (!FProcess.waitForStarted(10000)) return;
        (void)QTest::qWaitFor([&] { return Read(), !FLines.isEmpty(); }, 10000);
        if (!FLines.isEmpty()) FPort = FLines.takeFirst().toInt();
    }
    ~TWebServer()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    bool Running() const { return FPort > 0; }
    std::string Path(const std::string& Name) const { return FRoot.Path(Name); }
    QString Url(const QString& Name = {}) const { return QString("http://127.0.0.1:%1/%2").arg(FPort).arg(Name); }
    QString WsUrl() const { return QString("ws://127.0.0.1:%1/ws").arg(FPort); }
    // Every line so far (the port excluded).
    QStringList Lines()
    {
        Read();
        return FAll;
    }
    bool Seen(const QString& Line) { return Lines().contains(Line); }

private:
    void Read()
    {
        while (FProcess.canReadLine()) {
            const QString L = QString::fromUtf8(FProcess.readLine()).trimmed();
            if (FPort > 0) FAll << L;
            FLines << L;
        }
        FProcess.waitForReadyRead(0);
        while (FProcess.canReadLine()) {
            const QString L = QString::fromUtf8(FProcess.readLine()).trimmed();
            if (FPort > 0) FAll << L;
            FLines << L;
        }
    }
    TDir FRoot;
    QProcess FProcess;
    int FPort = 0;
    QStringList FLines, FAll;
};

// CPU time (user and system, in clock ticks) used so far by every process
// below this one: the engine's helpers, renderers among them.
inline long long DescendantsCpuTicks()
{
    QMap<int, int> Parent;
    QMap<int, long long> Ticks;
    for (const QString& Name : QDir("/proc").entryList(QDir::Dirs)) {
        bool Ok = false;
        const int Pid = Name.toInt(&Ok);
        if (!Ok) continue;
        QFile F("/proc/" + Name + "/stat");
        if (!F.open(QIODevice::ReadOnly)) continue;
        const QByteArray S = F.readAll();
        // The name in parentheses may hold blanks: fields count after it.
        const QList<QByteArray> Fields = S.mid(S.lastIndexOf(')') + 2).split(' ');
        if (Fields.size() < 13) continue;
        Parent[Pid] = Fields[1].toInt();
        Ticks[Pid] = Fields[11].toLongLong() + Fields[12].toLongLong();
    }
    const int Self = int(::getpid());
    long long Sum = 0;
    for (auto It = Parent.cbegin(); It != Parent.cend(); ++It) {
        int P = It.value();
        for (int Depth = 0; P > 1 && P != Self && Depth < 16; ++Depth) P = Parent.value(P, 0);
        if (P == Self) Sum += Ticks.value(It.key());
    }
    return Sum;
}

// The window of a test: the HTML frame, with a Save and a Select all
// command in the window.
class TPreviewWindow {
public:
    std::unique_ptr<QMainWindow> Window;
    Orvane::THtmFrame* Frame = nullptr;
    QAction* SaveAction = nullptr;
    std::unique_ptr<QSignalSpy> Loaded;

    TPreviewWindow()
    {
        Window = std::make_unique<QMainWindow>();
        Frame = new Orvane::THtmFrame;
        Window->setCentralWidget(Frame);
        SaveAction = Window->addAction("Save");
        SaveAction->setShortcut(QKeySequence("Ctrl+S"));
        QObject::connect(SaveAction, &QAction::triggered, Frame, [this] { Frame->SaveFile(Frame->FileName()); });
        Window->resize(640, 480);
        Window->show();
        (void)QTest::qWaitForWindowActive(Window.get());
        Loaded = std::make_unique<QSignalSpy>(Browser(), &Orvane::TWebBrowser::LoadFinished);
    }
    ~TPreviewWindow()
    {
        Loaded.reset();
        Window.reset();
    }

    Ui::HtmFrame* F() const { return Frame->Form(); }
    Orvane::TWebBrowser* Browser() const { return F()->HtmView; }
    QWebEngineView* View() const { return qobject_cast<QWebEngineView*>(Browser()->View()); }
    QWebEnginePage* Page() const { return View() ? View()->page() : nullptr; }
    QTabBar* Tabs() const { return F()->PageControl->tabBar(); }
    QWidget* Active() const { return F()->PageControl->currentWidget(); }
    bool PreviewShown() const { return Active() == F()->HtmSheet; }

    void ClickTab(int Index) { QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(Index).center()); }

    // Turns to "Preview" by a click; with Wait, until the page has loaded.
    bool ShowPreview(bool Wait = true)
    {
        const int Before = Loaded->count();
        ClickTab(1);
        if (!PreviewShown() || !View()) return false;
        return !Wait || QTest::qWaitFor([&] { return Loaded->count() > Before; }, 15000);
    }
    bool ShowText()
    {
        ClickTab(0);
        return Active() == F()->TextSheet;
    }

    // Runs Script in the page; its value, or "<no answer>".
    QVariant Js(const QString& Script, int TimeoutMs = 10000)
    {
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        Page()->runJavaScript(Script, [Result](const QVariant& V) { *Result = {true, V}; });
        if (!QTest::qWaitFor([&] { return Result->first; }, TimeoutMs)) return QStringLiteral("<no answer>");
        return Result->second;
    }
    // Waits until the page's script has set window.result, and gives it.
    QString Result(int TimeoutMs = 10000)
    {
        QString R;
        (void)QTest::qWaitFor(
            [&] {
                const QVariant V = Js("window.result === undefined ? null : String(window.result)", 2000);
                if (V.isNull() || V.toString() == "<no answer>") return false;
                R = V.toString();
                return true;
            },
            TimeoutMs);
        return R.isNull() ? QStringLiteral("<no result>") : R;
    }
};

} // namespace TestSupport

// What the program needs of its application object: the title that names
// its boxes, the hint of what the pointer is over, the error box, the
// start-up failure box, and the guard that every handler runs through.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

class QWindow;

namespace Orvane {

// The application title: the text of the task-bar entry and the title of
// the program's message boxes. Read back it holds at most 255 characters.
QString ApplicationTitle();
void SetApplicationTitle(const QString& Title);

// The error box: stop icon, one OK button, the application title, and the
// error's message with a full stop added after a character above '.'.
// Called on another thread, it queues the box to the GUI thread and returns.
void ShowErrorBox(const std::exception& E);
QString ErrorBoxText(const QString& Message);

// The start-up failure: "Exception <kind> in module <module> at <address>."
// and, on the next line, the message ending in a full stop.
QString StartupFailureText(const std::exception& E, const QString& Module, const void* Address);
// Writes the text to standard error and shows the task-modal "Application
// Error" box with it.
void ShowStartupFailure(const std::exception& E, const void* Address);

// Runs Fn; an error ends it and goes to the error box, so that no exception
// unwinds through Qt's event loop. Returns whether Fn ran to its end. On a
// thread other than the GUI thread it returns at once, the box to follow.
template <typename F>
bool Guard(F&& Fn) noexcept
{
    try {
        std::forward<F>(Fn)();
        return true;
    } catch (const std::exception& E) {
        ShowErrorBox(E);
    } catch (...) {
        ShowErrorBox(std::runtime_error("Unknown error"));
    }
    return false;
}

// Connects a signal to a handler of the receiver through the guard.
template <typename TSender, typename TSignal, typename TReceiver, typename... TArgs>
QMetaObject::Connection Bind(TSender* Sender, TSignal Signal, TReceiver* Receiver, void (TReceiver::*Handler)(TArgs...))
{
    return QObject::connect(Sender, Signal, Receiver,
                            [Receiver, Handler](TArgs... Args) { Guard([&] { (Receiver->*Handler)(Args...); }); });
}

class THintTracker;

// The application object. Whenever the program becomes idle it works out
// the current hint: the long hint (the status tip) of the widget under the
// pointer, disabled widgets included, or of its nearest container that has
// one; while a menu is open, that of the highlighted command. OnHint fires
// only when the text changes.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& Argc, char** Argv);
    ~TApplication() override;

    // The running application object, or null when the program runs on a
    // plain QApplication (as some tests do).
    static TApplication* Instance();

    const QString& Hint() const { return FHint; }
    // The program has just put a notice where the hint shows: it stays
    // there through what the command that made it goes on to change under
    // the pointer, until the user next acts (a key, a click, the wheel, the
    // pointer moved); after that, a change of the hint replaces it.
    void HoldHint();

    // The last line of defence: an error that escapes an event handler
    // goes to the error box at the end of the event that caused it.
    bool notify(QObject* Receiver, QEvent* E) override;

Q_SIGNALS:
    void OnHint(QObject* Sender);

private:
    void Idle();
    QString CurrentHint() const;

    THintTracker* FTracker;
    QString FHint;
    // Held: not yet idle since the notice came (Pending), then until the
    // user acts (Holding).
    enum class THold { None, Pending, Holding } FHold = THold::None;
};

} // namespace Orvane

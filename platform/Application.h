// What the program needs of its application object: the title that names
// its boxes, the error box, and the guard that every handler runs through.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Orvane {

// The application title: the text of the task-bar entry and the title of
// the program's message boxes. Read back it holds at most 255 characters.
QString ApplicationTitle();
void SetApplicationTitle(const QString& Title);

// The error box: stop icon, one OK button, the application title, and the
// error's message with a full stop added after a character above '.'.
void ShowErrorBox(const std::exception& E);
QString ErrorBoxText(const QString& Message);

// Runs Fn; an error ends it and goes to the error box, so that no exception
// unwinds through Qt's event loop. Returns whether Fn ran to its end.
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
QMetaObject::Connection Bind(TSender* Sender, TSignal Signal, TReceiver* Receiver,
                             void (TReceiver::*Handler)(TArgs...))
{
    return QObject::connect(Sender, Signal, Receiver, [Receiver, Handler](TArgs... Args) {
        Guard([&] { (Receiver->*Handler)(Args...); });
    });
}

} // namespace Orvane

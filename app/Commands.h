// The window's commands whose handler is a row of a table rather than a
// slot of their own.
#pragma once

#include "platform/application/Application.h"

#include <QAction>

namespace Orvane {

// Connects the action's triggering to Handler through the guard, for as
// long as Receiver lives.
template <typename F>
void BindCommand(QAction* Action, QObject* Receiver, F Handler)
{
    QObject::connect(Action, &QAction::triggered, Receiver, [Handler] { Guard(Handler); });
}

} // namespace Orvane

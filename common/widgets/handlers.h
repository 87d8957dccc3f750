#pragma once

#include "latecontextmenufilter.h"
#include "runtimeerror.h"

#include <QObject>

// The one way both programs wire a control event to its handler: the handler is a member of the
// window without arguments, and runs through runHandler, so a run-time error ends it where it
// occurs and is reported, and what it drew is put on the screen when it ends; the late context
// menu filter learns how long it held the program. The handler may also be any callable, run
// for as long as `context` lives (a context menu's items).
template<typename Control, typename Signal, typename Handler>
void connectHandler(Control *control, Signal signal, const QObject *context, Handler handler)
{
    QObject::connect(control, signal, context, [handler = std::move(handler)] {
        const LateContextMenuFilter::HandlerHold hold;
        runHandler(handler);
    });
}
template<typename Control, typename Signal, typename Window>
void connectHandler(Control *control, Signal signal, Window *window, void (Window::*handler)())
{
    connectHandler(control, signal, static_cast<const QObject *>(window),
                   [window, handler] { (window->*handler)(); });
}

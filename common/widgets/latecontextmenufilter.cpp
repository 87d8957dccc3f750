#include "latecontextmenufilter.h"

#include "scopedreplacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>

#include <algorithm>

namespace {

class SteadyClock final : public LateContextMenuFilter::Clock
{
public:
    SteadyClock() { m_timer.start(); }
    std::int64_t milliseconds() override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

SteadyClock &steadyClock()
{
    static SteadyClock clock;
    return clock;
}

LateContextMenuFilter *installedFilter = nullptr;

} // namespace

LateContextMenuFilter::LateContextMenuFilter(QObject *parent) : QObject(parent) {}

void LateContextMenuFilter::install()
{
    if (installedFilter || !QCoreApplication::instance())
        return;
    steadyClock();
    installedFilter = new LateContextMenuFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installedFilter);
}

std::int64_t LateContextMenuFilter::now()
{
    const std::int64_t time = Replaceable<Clock>::orDefault(steadyClock()).milliseconds();
    const std::uint64_t exchanges = Replaceable<Clock>::exchanges();
    if (exchanges != m_clockExchanges) {
        m_clockExchanges = exchanges;
        m_hasSteadyDelay = false;
        m_lastInputLate = false;
        m_hasHold = false;
        m_lastDispatch = time;
    }
    return time;
}

LateContextMenuFilter::HandlerHold::HandlerHold()
    : m_started(installedFilter ? installedFilter->now() : 0)
{}

LateContextMenuFilter::HandlerHold::~HandlerHold()
{
    if (installedFilter)
        installedFilter->held(m_started, installedFilter->now());
}

void LateContextMenuFilter::held(std::int64_t from, std::int64_t until)
{
    // Events dispatched during the handler mean the program listened up to the last of them.
    if (until - std::max(from, m_lastDispatch) > LateAfterMs) {
        m_hasHold = true;
        m_heldUntil = until;
    }
}

void LateContextMenuFilter::judge(std::uint64_t timestamp)
{
    if (timestamp == 0)
        return;
    const std::int64_t dispatched = now();
    const std::int64_t delay = dispatched - std::int64_t(timestamp);
    const std::int64_t lateness = delay - m_steadyDelay;
    if (!m_hasSteadyDelay) {
        // Input queued while a handler held the program is dispatched at once after it; it
        // teaches nothing about the steady delay.
        m_lastInputLate = m_hasHold && dispatched - m_heldUntil <= LateAfterMs;
        if (!m_lastInputLate) {
            m_hasSteadyDelay = true;
            m_steadyDelay = delay;
        }
        return;
    }
    if (lateness > RestartAfterMs || -lateness > RestartAfterMs) {
        m_hasSteadyDelay = true;
        m_steadyDelay = delay;
        m_lastInputLate = false;
        return;
    }
    m_lastInputLate = lateness > LateAfterMs;
    // Following every timely event keeps up with a window system whose clock drifts from ours.
    if (!m_lastInputLate)
        m_steadyDelay = delay;
}

bool LateContextMenuFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!event->spontaneous())
        return QObject::eventFilter(watched, event);
    const std::int64_t dispatched = now();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        judge(static_cast<QInputEvent *>(event)->timestamp());
        break;
    case QEvent::ContextMenu:
        // It follows the press (or the menu key) that brought it.
        if (m_lastInputLate)
            return true;
        break;
    default:
        break;
    }
    // Input dispatched during a handler means a loop of its own (a message box's) listened.
    // Paint events do not tell: a run paints its drawings as it goes.
    if (dynamic_cast<QInputEvent *>(event))
        m_lastDispatch = dispatched;
    return QObject::eventFilter(watched, event);
}

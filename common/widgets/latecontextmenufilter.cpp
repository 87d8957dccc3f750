#include "latecontextmenufilter.h"

#include "scopedreplacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>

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
    const std::uint64_t exchanges = Replaceable<Clock>::exchanges();
    if (exchanges != m_clockExchanges) {
        m_clockExchanges = exchanges;
        m_hasSteadyDelay = false;
        m_lastInputLate = false;
    }
    return Replaceable<Clock>::orDefault(steadyClock()).milliseconds();
}

void LateContextMenuFilter::judge(std::uint64_t timestamp)
{
    if (timestamp == 0)
        return;
    const std::int64_t delay = now() - std::int64_t(timestamp);
    const std::int64_t lateness = delay - m_steadyDelay;
    if (!m_hasSteadyDelay || lateness > RestartAfterMs || -lateness > RestartAfterMs) {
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
    return QObject::eventFilter(watched, event);
}

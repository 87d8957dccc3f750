#include "latecontextmenufilter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>

namespace {

std::int64_t steadyClock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

std::function<std::int64_t()> &installedClock()
{
    static std::function<std::int64_t()> current;
    return current;
}

std::int64_t now()
{
    return installedClock() ? installedClock()() : steadyClock();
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

void LateContextMenuFilter::setClock(std::function<std::int64_t()> replacement)
{
    installedClock() = std::move(replacement);
    // The delay learnt against the old clock means nothing against the new one.
    if (installedFilter) {
        installedFilter->m_hasSteadyDelay = false;
        installedFilter->m_lastInputLate = false;
    }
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

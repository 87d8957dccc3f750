/*
 * Sets the wait cursor, then clears it once: restore() nulls the pointer, making later calls
 * harmless.
 */
#include "hourglasspointer.h"

#include <QWidget>

HourglassPointer::HourglassPointer(QWidget *window) : m_window(window)
{
    m_window->setCursor(Qt::WaitCursor);
}

HourglassPointer::~HourglassPointer()
{
    restore();
}

void HourglassPointer::restore()
{
    if (m_window)
        m_window->unsetCursor();
    m_window = nullptr;
}

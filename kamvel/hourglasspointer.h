#pragma once

class QWidget;

// Shows the hourglass over a window for as long as it lives, or until restore(). A run-time
// error that ends a handler early must not leave the hourglass over a program that is no longer
// busy, so the default pointer comes back however the handler ends.
class HourglassPointer
{
public:
    explicit HourglassPointer(QWidget *window);
    ~HourglassPointer();
    HourglassPointer(const HourglassPointer &) = delete;
    HourglassPointer &operator=(const HourglassPointer &) = delete;

    void restore();

private:
    QWidget *m_window;
};

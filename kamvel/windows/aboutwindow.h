#pragma once

#include <QWidget>

class QLabel;
class StretchedPicture;

// The about window: a short text on cam mechanisms and a drawing of one. It has no handlers and
// no state; the frame makes a new one at every choice of its help menu.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

private:
    QLabel *help;
    StretchedPicture *Image1;
};

#pragma once

#include <QWidget>

// The about window: a short text on cam mechanisms and a drawing of one.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

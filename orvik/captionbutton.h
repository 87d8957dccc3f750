#pragma once

#include <QPushButton>

// A command button whose caption wraps onto several lines when it is wider than the button, as
// the narrow buttons of this window need; Enter and Escape press nothing.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

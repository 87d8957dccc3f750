#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries when it is wider than the button, as the
// narrow buttons of the forms need; text() stays the whole caption.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

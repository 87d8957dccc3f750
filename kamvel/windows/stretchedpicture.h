#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture control that shows its image stretched to its whole rectangle, proportions ignored.
// The image is a vector drawing, rendered at every paint, so it stays sharp at any size and
// device pixel ratio.
class StretchedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit StretchedPicture(const QString &svgResource, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer m_renderer;
};

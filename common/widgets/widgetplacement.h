#pragma once

class QWidget;

// Places a control at a position and size given in twips, rounded to logical pixels.
void placeInTwips(QWidget *widget, double left, double top, double width, double height);

#pragma once

#include <QString>

// One control of a form as designed: its name, its caption or initial text, and its position and
// size in twips. Each form keeps its controls in one table of these, which the window is built
// from and the tests read, so every number of a form is written once.
struct FormControl
{
    const char *name;
    const char *caption; // the caption, or the initial text of a text box
    double left;
    double top;
    double width;
    double height;

    // The caption, or the initial text of a text box, as the window shows it.
    QString captionText() const { return QString::fromUtf8(caption); }
};

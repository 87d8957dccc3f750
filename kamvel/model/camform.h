#pragma once

#include <QString>

#include <array>

// What the cam analysis needs of the input-data window: the texts of its boxes, the state of its
// two buttons, the curve captions and the pointer. The window is one; tests supply another.
class CamForm
{
public:
    enum class Box { MinRadius, Offset, Pause, Revolutions, Magnification };
    enum class Button { Graphs, Run };

    virtual ~CamForm() = default;

    virtual QString text(Box box) const = 0;
    // Replaces a box's text. When the text changes, the form tells its analysis
    // (CamAnalysis::textChanged), as it does for an edit of the user's.
    virtual void setText(Box box, const QString &text) = 0;
    virtual void setEnabled(Button button, bool enabled) = 0;
    // The button that Enter presses.
    virtual void setDefaultButton(Button button) = 0;
    // Moves the three curve captions to these tops (twips in the panel) and shows them.
    virtual void showCurveCaptions(const std::array<double, 3> &tops) = 0;
    // The hourglass while busy, the default pointer otherwise.
    virtual void setBusy(bool busy) = 0;
};

#pragma once

#include "camanalysis.h"
#include "camform.h"
#include "inputdataform.h"
#include "raster.h"
#include "runtimeerror.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

// The input-data window without widgets: its boxes as texts, its buttons as flags, its two
// pictures as rasters of the design sizes. It tells its analysis of every change of a text, as
// the window does, and a press does nothing on a disabled button, as with the real controls.
class FakeCamForm final : public CamForm
{
public:
    FakeCamForm()
    {
        using namespace InputDataForm;
        m_texts = {{Box::MinRadius, QString::fromUtf8(min_rad.caption)},
                   {Box::Offset, QString::fromUtf8(txte.caption)},
                   {Box::Pause, QString::fromUtf8(цикл.caption)},
                   {Box::Revolutions, QString::fromUtf8(txtob.caption)},
                   {Box::Magnification, QString::fromUtf8(txtybel.caption)}};
    }

    void pressGraphs()
    {
        if (graphsEnabled)
            runHandler([this] { analysis.pressGraphs(); });
    }
    void pressRun()
    {
        if (runEnabled)
            runHandler([this] { analysis.pressRun(); });
    }

    QString text(Box box) const override { return m_texts.at(box); }
    void setText(Box box, const QString &text) override
    {
        if (m_texts.at(box) == text)
            return;
        m_texts[box] = text;
        runHandler([this, box] { analysis.textChanged(box); });
    }
    void setEnabled(Button button, bool enabled) override
    {
        (button == Button::Graphs ? graphsEnabled : runEnabled) = enabled;
    }
    void setDefaultButton(Button button) override { defaultButton = button; }
    void showCurveCaptions(const std::array<double, 3> &tops) override { captionTops = tops; }
    void setBusy(bool busy) override { this->busy = busy; }

    Raster panel{InputDataForm::График.width, InputDataForm::График.height};
    Raster picture{InputDataForm::Маховик.width, InputDataForm::Маховик.height};
    CamAnalysis analysis{*this, panel, picture};

    bool graphsEnabled = true;
    bool runEnabled = false;
    std::optional<Button> defaultButton;
    std::optional<std::array<double, 3>> captionTops;
    bool busy = false;

private:
    std::map<Box, QString> m_texts;
};

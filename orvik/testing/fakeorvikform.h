#pragma once

#include "orvikform.h"
#include "pointinputform.h"

#include <QString>

#include <array>

// Form1 without widgets: its ten fields as texts, starting with the form's defaults, for the
// tests and the benchmarks.
class FakeOrvikForm final : public OrvikForm
{
public:
    FakeOrvikForm()
    {
        for (std::size_t i = 0; i < FieldCount; ++i)
            texts[i] = QString::fromUtf8(PointInputForm::Fields[i]->caption);
    }
    QString ordinateText(std::size_t field) const override { return texts.at(field); }
    void setOrdinateText(std::size_t field, const QString &text) override
    {
        texts.at(field) = text;
    }

    std::array<QString, FieldCount> texts;
};

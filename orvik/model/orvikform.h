#pragma once

#include <QString>

#include <cstddef>

// What orvik's analysis needs of Form1: the texts of its ten ordinate fields. The window is one;
// tests supply another.
class OrvikForm
{
public:
    static constexpr std::size_t FieldCount = 10;

    virtual ~OrvikForm() = default;

    // field: 0 for y1 up to 9 for y10.
    virtual QString ordinateText(std::size_t field) const = 0;
    virtual void setOrdinateText(std::size_t field, const QString &text) = 0;
};

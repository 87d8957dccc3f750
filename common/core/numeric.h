#pragma once

#include "dynamicvalue.h"
#include "numbers.h"

#include <QString>

// A field's text meeting a number in arithmetic or a comparison: the text is read with
// TextToDouble, so the operation is numeric.
inline double numeric(const DynamicValue &value)
{
    return value.toDouble();
}
inline double numeric(double value)
{
    return value;
}
inline double numeric(const QString &text)
{
    return TextToDouble(text);
}

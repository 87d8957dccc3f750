#pragma once

#include <optional>

// A variable that is empty until it is first set and then holds a number. Empty counts as 0.
class DynamicValue
{
public:
    DynamicValue() = default;
    DynamicValue(double value) : m_value(value) {}

    bool isEmpty() const { return !m_value.has_value(); }
    double toDouble() const { return m_value.value_or(0.0); }
    void clear() { m_value.reset(); }

    DynamicValue &operator=(double value)
    {
        m_value = value;
        return *this;
    }

private:
    std::optional<double> m_value;
};

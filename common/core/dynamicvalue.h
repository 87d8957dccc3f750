#pragma once

#include "numbers.h"
#include "runtimeerror.h"

#include <QString>

#include <array>
#include <cstddef>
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

// A table with fixed bounds First..Last; an index outside them is a run-time error.
template<typename T, int First, int Last> class BoundedTable
{
public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size = std::size_t(Last - First + 1);

    T &operator[](int index) { return m_items[slot(index)]; }
    const T &operator[](int index) const { return m_items[slot(index)]; }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static std::size_t slot(int index)
    {
        if (index < First || index > Last)
            raiseRuntimeError(RuntimeErrorKind::IndexOutOfRange);
        return std::size_t(index - First);
    }
    std::array<T, size> m_items{};
};

/*
 * Shifts indexes First..Last onto a zero-based std::array, checking each subscript on the way;
 * iteration goes straight to the array.
 */
#pragma once

#include "runtimeerror.h"

#include <array>
#include <cstddef>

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
    // With bounds -2..3 the size is 6, index -2 gives slot 0 and 3 gives slot 5; 4 raises the
    // error before the array is touched.
    static std::size_t slot(int index)
    {
        if (index < First || index > Last)
            raiseRuntimeError(RuntimeErrorKind::IndexOutOfRange);
        return std::size_t(index - First);
    }
    // The braces make number elements start at zero.
    std::array<T, size> m_items{};
};

#pragma once

#include <cstdint>
#include <utility>

// A part of the program that tests may replace: the program asks for it with a default of its
// own, which is used while no replacement is installed.
template<typename Part> class Replaceable
{
public:
    static Part &orDefault(Part &fallback)
    {
        Part *installed = slot().installed;
        return installed ? *installed : fallback;
    }
    // The replacement in place, nullptr while the default is used.
    static Part *replacement() { return slot().installed; }
    // Grows at every install and every restore, so that what learns from the part can tell that
    // it was exchanged, even for one at the address of the last.
    static std::uint64_t exchanges() { return slot().exchanges; }

private:
    template<typename> friend class ScopedReplacement;

    struct Slot
    {
        Part *installed = nullptr;
        std::uint64_t exchanges = 0;
    };
    static Slot &slot()
    {
        static Slot current;
        return current;
    }
    static Part *exchange(Part *replacement)
    {
        ++slot().exchanges;
        return std::exchange(slot().installed, replacement);
    }
};

// Installs a replacement for as long as it lives and then brings back the one it replaced (the
// default when there was none). Replacements nest: the latest installed is the one in place.
template<typename Part> class ScopedReplacement
{
public:
    explicit ScopedReplacement(Part &replacement)
        : m_replaced(Replaceable<Part>::exchange(&replacement))
    {}
    ~ScopedReplacement() { Replaceable<Part>::exchange(m_replaced); }
    ScopedReplacement(const ScopedReplacement &) = delete;
    ScopedReplacement &operator=(const ScopedReplacement &) = delete;

    // The replacement that was in place before this one, nullptr for the default.
    Part *replaced() const { return m_replaced; }

private:
    Part *m_replaced;
};

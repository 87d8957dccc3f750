#pragma once

#include <cstdint>
#include <random>

// Uniform single-precision values r with 0 <= r < 1, the same series from every fresh sequence.
// Each value is built from the top 24 bits of a Mersenne twister, so it is a whole multiple of
// 2^-24 below 1 and can never round up to 1 (a float distribution may return its upper bound).
class RandomSequence
{
public:
    RandomSequence() = default;

    float next()
    {
        const std::uint32_t bits = m_engine() >> 8;
        return float(bits) * 0x1.0p-24f;
    }

private:
    std::mt19937 m_engine; // the standard's fixed default seed: the same series on every start
};

// The program's one sequence; nothing reseeds it.
RandomSequence &programRandomSequence();

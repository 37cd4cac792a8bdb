#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace TF50 {

/// The MT19937 generator. A new one always gives the same sequence until it is seeded.
///
/// It is not std::mt19937 because that engine cannot be seeded from an array in the reference way, and
/// because <random> is too heavy for a header that most of the game includes.
class TRandom {
public:
    TRandom();

    void Seed(uint32_t seed);
    void SeedArray(std::span<const uint32_t> words);

    uint32_t Next();

    /// Uniform in [0, 1), with 53 bits.
    double NextReal();

private:
    static constexpr size_t kStateSize = 624;

    void Twist();

    std::array<uint32_t, kStateSize> m_state;
    size_t m_index = kStateSize;
};

/// An integer from `low` to `high`, both included.
int32_t RandomRange(TRandom& random, int32_t low, int32_t high);

} // namespace TF50

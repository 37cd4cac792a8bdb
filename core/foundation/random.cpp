#include "core/foundation/random.h"

#include "core/foundation/numeric.h"

#include <algorithm>
#include <cmath>

namespace TF50 {

namespace {

constexpr uint32_t kDefaultSeed[] = {0x123, 0x234, 0x345, 0x456};
constexpr uint32_t kTopBit = 0x80000000;
constexpr uint32_t kTwistMatrix = 0x9908B0DF;
constexpr size_t kTwistDistance = 397;

uint32_t Fold(uint32_t word)
{
    return word ^ (word >> 30);
}

} // namespace

TRandom::TRandom()
{
    SeedArray(kDefaultSeed);
}

void TRandom::Seed(uint32_t seed)
{
    m_state[0] = seed;
    for (uint32_t i = 1; i < kStateSize; ++i) {
        m_state[i] = 1812433253u * Fold(m_state[i - 1]) + i;
    }
    m_index = kStateSize;
}

void TRandom::SeedArray(std::span<const uint32_t> words)
{
    Seed(19650218);
    if (words.empty()) {
        return;
    }

    uint32_t at = 1;
    const auto stir = [&](uint32_t multiplier, uint32_t addend) {
        m_state[at] = (m_state[at] ^ (Fold(m_state[at - 1]) * multiplier)) + addend;
        if (++at == kStateSize) {
            m_state[0] = m_state.back();
            at = 1;
        }
    };
    for (size_t round = 0; round < std::max(kStateSize, words.size()); ++round) {
        const auto word = static_cast<uint32_t>(round % words.size());
        stir(1664525u, words[word] + word);
    }
    for (size_t round = 1; round < kStateSize; ++round) {
        stir(1566083941u, 0u - at);
    }
    m_state[0] = kTopBit;
}

void TRandom::Twist()
{
    for (size_t i = 0; i < kStateSize; ++i) {
        const uint32_t joined = (m_state[i] & kTopBit) | (m_state[(i + 1) % kStateSize] & ~kTopBit);
        m_state[i] =
            m_state[(i + kTwistDistance) % kStateSize] ^ (joined >> 1) ^ (joined & 1 ? kTwistMatrix : 0);
    }
    m_index = 0;
}

uint32_t TRandom::Next()
{
    if (m_index == kStateSize) {
        Twist();
    }
    uint32_t word = m_state[m_index++];
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

double TRandom::NextReal()
{
    const uint64_t high = Next() >> 5;
    const uint64_t low = Next() >> 6;
    return static_cast<double>(high << 26 | low) * 0x1p-53;
}

int32_t RandomRange(TRandom& random, int32_t low, int32_t high)
{
    const double count = static_cast<double>(high) - low + 1.0;
    return Truncate(low + std::floor(random.NextReal() * count));
}

} // namespace TF50

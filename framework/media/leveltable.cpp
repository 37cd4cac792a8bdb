#include "framework/media/leveltable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ZKT::Core::Texture {
namespace {

constexpr int kWhite = 255;
constexpr int kHalfRange = 127;

} // namespace

LevelTable::LevelTable()
{
    std::iota(m_levels.begin(), m_levels.end(), uint8_t{0});
}

LevelTable::LevelTable(std::span<const int> values) : LevelTable()
{
    std::copy_n(values.begin(), std::min(values.size(), m_levels.size()), m_levels.begin());
}

void LevelTable::SetLevels(uint8_t inBlack, float midpoint, uint8_t inWhite, uint8_t outBlack,
                           uint8_t outWhite)
{
    const auto [black, white] = std::minmax(inBlack, inWhite);
    if (black != 0 || midpoint != 0.5f || white != kWhite) {
        StretchInput(black, std::clamp(midpoint, 0.0f, 1.0f), white);
    }
    for (uint8_t& level : m_levels) {
        level = static_cast<uint8_t>(outBlack + std::lround((outWhite - outBlack) * (level / 255.0)));
    }
}

void LevelTable::StretchInput(int black, float midpoint, int white)
{
    const int grey = black + static_cast<int>(static_cast<float>(white - black) * midpoint);
    const auto stretch = [&](int level) {
        if (level <= black) {
            return 0;
        }
        if (level >= white) {
            return kWhite;
        }
        return level <= grey ? (level - black) * kHalfRange / (grey - black)
                             : kHalfRange + 1 + (level - grey) * kHalfRange / (white - grey);
    };
    for (int level = 0; level <= kWhite; ++level) {
        m_levels[level] = static_cast<uint8_t>(stretch(level));
    }
}

void LevelTable::Posterize(uint8_t levels)
{
    const int bands = std::max<int>(levels, 2);
    const int step = (kWhite + bands - 1) / bands;
    for (int level = 0; level <= kWhite; ++level) {
        const int band = level / step;
        m_levels[level] =
            static_cast<uint8_t>(std::min(step * band + (step - 1) * band / (bands - 1), kWhite));
    }
}

} // namespace ZKT::Core::Texture

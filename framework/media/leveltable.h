#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ZKT::Core::Texture {

/// What each of the 256 values of one colour channel turns into. A new table changes nothing.
class LevelTable {
public:
    LevelTable();
    /// Entries that `values` does not reach stay as in a new table.
    explicit LevelTable(std::span<const int> values);

    uint8_t operator[](uint8_t value) const { return m_levels[value]; }

    /// Stretches the input range over all levels, with the level `midpoint` of the way through it becoming
    /// middle grey, and then squeezes the result into the output range.
    void SetLevels(uint8_t inBlack, float midpoint, uint8_t inWhite, uint8_t outBlack, uint8_t outWhite);
    /// Leaves only that many different levels, at least two.
    void Posterize(uint8_t levels);

private:
    void StretchInput(int black, float midpoint, int white);

    std::array<uint8_t, 256> m_levels;
};

} // namespace ZKT::Core::Texture

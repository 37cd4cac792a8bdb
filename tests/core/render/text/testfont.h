#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TF50::Test {

/// In font units.
struct TestGlyph {
    char32_t codePoint;
    std::vector<std::uint8_t> outline;
    double right = 8.0;
    double top = -12.0;
    double bottom = 0.0;
    double advance = 10.0;
};

std::vector<std::uint8_t> BoxOutline(double left, double top, double right, double bottom);

/// The bytes of a font file.
std::string MakeFont(const std::vector<TestGlyph>& glyphs);

/// A font in which, at `kBlockFontSize`, a unit is a pixel. Every character advances by 10, and all but the
/// blank are blocks 8 wide and 12 high; the baseline lies 15 below the top of the line.
std::string MakeBlockFont();
inline constexpr int kBlockFontSize = 20;

} // namespace TF50::Test

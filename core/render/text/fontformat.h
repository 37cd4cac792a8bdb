#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The layout of an ".mvec" font file: a header, glyph records sorted by code point, then the outlines.
/// Integers are little-endian. The pen stands at the origin, on the baseline, and y runs down.
namespace TF50::FontFormat {

/// The header is the magic, a 16-bit glyph count and reserved bytes.
inline constexpr std::string_view kMagic = "MVC4";
inline constexpr std::size_t kReservedBytes = 6;
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kRecordSize = 18;

/// Coordinates are 16-bit counts of steps, which gives them a range of 256 font units either way.
inline constexpr int kStepsPerUnit = 128;

/// The fields of a glyph's record, in stored order. They are followed by the 32-bit offset of its outline
/// from the start of the file.
struct GlyphRecord {
    std::uint32_t codePoint = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t advance = 0;
};

/// The commands of an outline. Contours close themselves with a last line, and fill even-odd.
enum class Opcode : std::uint8_t {
    BeginGroup = 1,  ///< What follows paints over what came before.
    FirstFill = 2,   ///< A palette index.
    SecondFill = 3,  ///< A palette index, used while the first is 0.
    MoveTo = 4,      ///< x, y.
    LineTo = 5,      ///< x, y.
    CurveTo = 6,     ///< The control point and the end point of a quadratic curve.
    DefineColor = 7, ///< Red, green and blue of the next palette index.
    End = 8,
};

/// The palette index that holds the text's colour.
inline constexpr std::uint8_t kTextFill = 1;

} // namespace TF50::FontFormat

#include "core/render/text/textblender.h"

#include "core/render/text/glyphpicture.h"

#include <algorithm>

namespace TF50 {

namespace {

constexpr int kOpaque = 255;

/// The weighted mean of two colours, with a new alpha.
TColor32 Mix(TColor32 first, int firstWeight, TColor32 second, int secondWeight, int alpha)
{
    const int total = std::max(firstWeight + secondWeight, 1);
    const auto mean = [&](int a, int b) {
        return static_cast<std::uint8_t>((a * firstWeight + b * secondWeight) / total);
    };
    return {mean(first.GetRed(), second.GetRed()), mean(first.GetGreen(), second.GetGreen()),
            mean(first.GetBlue(), second.GetBlue()), static_cast<std::uint8_t>(std::min(alpha, kOpaque))};
}

TColor32 Accumulate(TColor32 source, TColor32 pixel, int pixelAlpha)
{
    return Mix(source, source.GetAlpha(), pixel, pixelAlpha, source.GetAlpha() + pixelAlpha);
}

} // namespace

TColor32 ApplyCoverage(TColor32 color, int coverage)
{
    // In 256ths of the colour's alpha. A pixel counted more than full, where contours meet, stays a step
    // below the whole.
    constexpr int kWhole = 256;
    constexpr int kPerSample = kWhole / kFullCoverage;
    constexpr int kOverCovered = kWhole - 1;
    const int share = coverage > kFullCoverage ? kOverCovered : kPerSample * std::max(coverage, 0);
    color.SetAlpha(static_cast<std::uint8_t>(color.GetAlpha() * share / kWhole));
    return color;
}

TextBlender::TextBlender(PixelView pixels, TextBlend mode) : m_pixels(pixels), m_mode(mode)
{
    if (mode == TextBlend::Copy) {
        m_covered.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    }
}

void TextBlender::Blend(int left, int right, int y, TColor32 color, int coverage)
{
    const TColor32 source = ApplyCoverage(color, coverage);
    const int alpha = source.GetAlpha();
    if (y < 0 || y >= m_pixels.height || alpha == 0) {
        return;
    }
    for (int x = std::max(left, 0); x < std::min(right, m_pixels.width); ++x) {
        TColor32& pixel = m_pixels.At(x, y);
        switch (m_mode) {
        case TextBlend::Over:
            pixel = Mix(source, alpha, pixel, kOpaque - alpha, pixel.GetAlpha());
            break;
        case TextBlend::Accumulate:
            pixel = Accumulate(source, pixel, pixel.GetAlpha());
            break;
        case TextBlend::Copy:
            Copy(x, y, source, std::min(coverage, kFullCoverage));
            break;
        }
    }
}

/// Replaces what was there before the text. Where the text meets itself, as a glyph does its outline or its
/// bold stroke, the part of the pixel that is not covered again stays; otherwise a seam would show.
void TextBlender::Copy(int x, int y, TColor32 color, int coverage)
{
    TColor32& pixel = m_pixels.At(x, y);
    std::uint8_t& covered = m_covered[static_cast<std::size_t>(y) * m_pixels.width + x];
    const int kept = std::min<int>(covered, kFullCoverage - coverage);
    pixel = kept == 0 ? color : Accumulate(color, pixel, (pixel.GetAlpha() * kept + covered - 1) / covered);
    covered = static_cast<std::uint8_t>(coverage + kept);
}

} // namespace TF50

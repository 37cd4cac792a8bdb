#include "tests/support/testimages.h"

#include "core/render/images/pngcodec.h"
#include "core/render/textures/texturelock.h"

#include <gtest/gtest.h>

void TF50::PrintTo(TColor32 color, std::ostream* stream)
{
    *stream << TString::Format("#%08x", color.value);
}

namespace TF50::Test {

namespace {

void Paint(const PixelView& pixels, const PixelFunction& pixelAt)
{
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            pixels.At(x, y) = pixelAt(x, y);
        }
    }
}

} // namespace

Image MakeImage(int width, int height, const PixelFunction& pixelAt)
{
    Image image = Image::Create(width, height, true).value();
    Paint(image.View(), pixelAt);
    return image;
}

void WritePng(const TString& name, int width, int height, const PixelFunction& pixelAt)
{
    ASSERT_TRUE(PngSave(name, MakeImage(width, height, pixelAt).View())) << name;
}

void WritePng(const TString& name, int width, int height, TColor32 color)
{
    WritePng(name, width, height, [color](int, int) { return color; });
}

std::shared_ptr<TTexture> MakeTexture(int width, int height, const PixelFunction& pixelAt)
{
    auto texture = TTexture::Create(width, height, true);
    const TTextureLock pixels(*texture, LockMode::WriteOnly);
    Paint(*pixels, pixelAt);
    return texture;
}

std::shared_ptr<TTexture> MakeTexture(int width, int height, TColor32 color)
{
    return MakeTexture(width, height, [color](int, int) { return color; });
}

TColor32 PixelOf(TTexture& texture, int x, int y)
{
    const TTextureLock pixels(texture, LockMode::ReadOnly);
    if (!pixels || !pixels->Contains(x, y)) {
        ADD_FAILURE() << "Cannot read the pixel at " << x << ", " << y;
        return {};
    }
    return pixels->At(x, y);
}

} // namespace TF50::Test

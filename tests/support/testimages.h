#pragma once

#include "core/foundation/tstring.h"
#include "core/render/images/image.h"

#include <functional>
#include <iosfwd>
#include <memory>

namespace TF50 {

class TTexture;

/// Lets a failed comparison show the colour.
void PrintTo(TColor32 color, std::ostream* stream);

} // namespace TF50

namespace TF50::Test {

using PixelFunction = std::function<TColor32(int x, int y)>;

Image MakeImage(int width, int height, const PixelFunction& pixelAt);

/// Writes a PNG file that the engine then finds under that name, such as "scenes/room.png".
void WritePng(const TString& name, int width, int height, const PixelFunction& pixelAt);
void WritePng(const TString& name, int width, int height, TColor32 color);

/// A texture with alpha that needs no file.
std::shared_ptr<TTexture> MakeTexture(int width, int height, const PixelFunction& pixelAt);
std::shared_ptr<TTexture> MakeTexture(int width, int height, TColor32 color);

/// One pixel of a texture that can be locked.
TColor32 PixelOf(TTexture& texture, int x, int y);

} // namespace TF50::Test

#pragma once

#include "core/render/images/image.h"

namespace TF50 {

class TString;

/// Reads a PNG file of any colour type and depth through the file layer.
std::optional<Image> PngLoad(const TString& fileName);

/// Writes the pixels as an 8-bit PNG file with alpha.
bool PngSave(const TString& fileName, ConstPixelView pixels);

} // namespace TF50

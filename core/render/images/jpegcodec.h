#pragma once

#include "core/render/images/image.h"

namespace TF50 {

class TString;

/// Reads a JPEG file through the file layer. A file that ends early still loads, with a warning in the log.
std::optional<Image> JpegLoad(const TString& fileName);

/// Writes the pixels, without their alpha, as a baseline JPEG file. The quality runs from 0 to 1.
bool JpegSave(const TString& fileName, float quality, ConstPixelView pixels);

} // namespace TF50

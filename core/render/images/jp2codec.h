#pragma once

#include "core/render/images/image.h"

namespace TF50 {

class TString;

/// Reads a JPEG 2000 file, a JP2 container or a bare code stream, through the file layer.
std::optional<Image> Jp2Load(const TString& fileName);

} // namespace TF50

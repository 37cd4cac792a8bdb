#pragma once

#include "core/foundation/tstring.h"
#include "core/render/images/image.h"

namespace TF50 {

/// The name with the extension of the image file that it stands for, options kept; empty when there is none.
TString ResolveImageFileName(const TString& name);

/// Decodes the image of that name. The red channel of a mask becomes its alpha: the mask of the option
/// "mask=", else `maskName`, else the ".mask.png" file beside a JPEG. The options "alpha" and "noalpha"
/// overrule the files on whether the image has alpha.
std::optional<Image> LoadImageFile(const TString& name, const TString& maskName);

} // namespace TF50

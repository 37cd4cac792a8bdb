#include "core/render/textures/imagefile.h"

#include "core/foundation/assets/asset.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/render/images/jp2codec.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/images/pngcodec.h"
#include "core/render/textures/textureoptions.h"

#include <algorithm>

namespace TF50 {
namespace {

/// In the order in which they are tried.
constexpr std::string_view kExtensions[] = {".pvr", ".jpg", ".png", ".jp2"};

TString ResolvePathOnly(const TString& name)
{
    return ResolveImageFileName(StripAssetOptions(name));
}

std::optional<Image> DecodeMask(const TString& file)
{
    if (file.Contains(".png")) {
        return PngLoad(file);
    }
    return file.Contains(".jpg") ? JpegLoad(file) : std::nullopt;
}

std::optional<Image> DecodeImage(const TString& file)
{
    if (file.Contains(".png")) {
        return PngLoad(file);
    }
    return file.Contains(".jpg") ? JpegLoad(file) : Jp2Load(file);
}

/// A JPEG has no alpha of its own, but may have a mask beside it.
TString FindCompanionMask(const TString& file)
{
    if (file.Contains(".png") || !file.Contains(".jpg")) {
        return {};
    }
    const TString mask = file.Substr(0, file.Find(".jpg")) + ".mask.png";
    return FileExists(mask) ? mask : TString();
}

void CopyRedToAlpha(const ConstPixelView& mask, const PixelView& image)
{
    for (int y = 0; y < std::min(mask.height, image.height); ++y) {
        for (int x = 0; x < std::min(mask.width, image.width); ++x) {
            image.At(x, y).SetAlpha(mask.At(x, y).GetRed());
        }
    }
}

bool ApplyMask(Image& image, const TString& name, const TString& maskName)
{
    const auto mask = DecodeMask(ResolvePathOnly(maskName));
    if (!mask) {
        Log("ERROR: Could not read the mask %s of %s", maskName, name);
        return false;
    }
    CopyRedToAlpha(mask->View(), image.View());
    if (mask->width != image.width || mask->height != image.height) {
        Log("ERROR: Attempting to merge two textures that don't have identical dimensions! [%s][%s]", name,
            maskName);
    }
    image.hasAlpha = true;
    return true;
}

} // namespace

TString ResolveImageFileName(const TString& name)
{
    const TString path = StripAssetOptions(name);
    if (FileExists(path)) {
        const auto isInPath = [&path](std::string_view extension) { return path.Contains(extension); };
        return std::ranges::any_of(kExtensions, isInPath) ? name : TString();
    }
    for (const std::string_view extension : kExtensions) {
        if (const TString candidate = path + extension; FileExists(candidate)) {
            return candidate + GetOptionsText(name);
        }
    }
    return {};
}

std::optional<Image> LoadImageFile(const TString& name, const TString& maskName)
{
    const TString file = ResolvePathOnly(name);
    if (file.IsEmpty()) {
        return std::nullopt;
    }
    const auto maskOption = GetOptionValue(name, "mask=");
    const bool wantsMask = maskOption || !maskName.IsEmpty();
    const TString mask = wantsMask ? maskOption.value_or(maskName) : FindCompanionMask(file);
    if (file.Contains(".pvr")) {
        Log("PVR textures can not be loaded on devices other than iPhone. Color = %s\tAlpha = %s", file,
            ResolvePathOnly(mask));
        return std::nullopt;
    }

    auto image = DecodeImage(file);
    if (!image) {
        Log("ERROR: Could not read the image %s", file);
        return std::nullopt;
    }
    if ((wantsMask || !mask.IsEmpty()) && !ApplyMask(*image, name, mask)) {
        return std::nullopt;
    }
    if (!maskOption && HasOption(name, "alpha")) {
        image->hasAlpha = !HasOption(name, "noalpha");
    }
    return image;
}

} // namespace TF50

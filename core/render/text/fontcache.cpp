#include "core/render/text/fontcache.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"
#include "core/render/text/vectorfont.h"

#include <map>

namespace Embedded {
std::string_view DefaultFont();
}

namespace TF50 {

namespace {

using FontPtr = std::shared_ptr<const TVectorFont>;

std::map<TString, FontPtr>& Fonts()
{
    static std::map<TString, FontPtr> fonts;
    return fonts;
}

FontPtr LoadFont(const TString& name)
{
    if (name == kBuiltInFontName) {
        const std::string_view image = Embedded::DefaultFont();
        return std::make_shared<TVectorFont>(std::vector<std::uint8_t>(image.begin(), image.end()));
    }
    auto image = ReadFileBytes(name);
    if (!image) {
        return GetFont(name == kFallbackFontName ? kBuiltInFontName : kFallbackFontName);
    }
    auto font = std::make_shared<TVectorFont>(std::move(*image));
    if (font->IsEmpty()) {
        Log("ERROR: The font %s is damaged or has no glyphs.", name);
    }
    return font;
}

} // namespace

FontPtr GetFont(const TString& name)
{
    FontPtr& font = Fonts()[name];
    if (!font) {
        font = LoadFont(name);
    }
    return font;
}

void ClearFonts()
{
    Fonts().clear();
}

} // namespace TF50

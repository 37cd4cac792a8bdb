#include "game/scenes/hidden/objectlist.h"

#include "adventure/xmlattributetable.h"

namespace ZKT::Nuvra {

namespace {

constexpr const char* kSharedImageMark = "*";
constexpr const char* kSharedImageFolder = "uncompressed/animations/";
constexpr const char* kNoImage = "-";

/// "2" or "0.5,2". A first number of 0 means no scaling.
std::optional<TVec2> ParseScale(const TString& text)
{
    const float x = text.ToFloat();
    if (x == 0) {
        return std::nullopt;
    }
    const int comma = text.Find(",");
    return TVec2{x, comma == TString::kNotFound ? x : text.ToFloat(comma + 1)};
}

} // namespace

TString ObjectListEntry::GetName() const
{
    return url.StartsWith(kSharedImageMark) ? url.Substr(1) : url;
}

TString ObjectListEntry::GetImagePath(const TString& textureFolder) const
{
    const TString name = GetName();
    if (name == kNoImage) {
        return {};
    }
    return (url.StartsWith(kSharedImageMark) ? TString(kSharedImageFolder) : textureFolder) + name;
}

std::vector<ObjectListEntry> ReadObjectList(const TString& listPath)
{
    const FreeNavigationLibrary::XmlAttributeTable table(listPath);
    std::vector<ObjectListEntry> entries;
    for (const auto& element : table.GetElements()) {
        entries.push_back({
            .url = element.Get("url"),
            .group = static_cast<ObjectGroup>(element.GetInt("group")),
            .position = {element.GetFloat("x"), element.GetFloat("y")},
            .scale = ParseScale(element.Get("scale")),
            .blendMode = static_cast<BlendMode>(element.GetInt("blendMode")),
            .particles = element.Get("particles"),
            .rows = element.GetInt("rows"),
            .columns = element.GetInt("cols"),
            .isTexturedMesh = element.GetInt("isTexturedMesh") != 0,
            .animSprite = element.Get("animSprite"),
        });
    }
    return entries;
}

} // namespace ZKT::Nuvra

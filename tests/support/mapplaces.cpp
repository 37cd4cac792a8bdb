#include "tests/support/mapplaces.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "game/scenes/map/mapplace.h"
#include "game/scenes/map/nuvramap.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

/// The places of the map's page, each with the names of its pictures.
std::vector<std::pair<std::string, std::vector<std::string>>> ReadPlaces(const Nuvra::Maps::NuvraMap& map)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> places;
    const auto* const page =
        map.GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("MainContainer");
    if (!page) {
        return places;
    }
    for (const auto& child : page->GetChildren()) {
        const auto* const place = Core::ObjectCast<Nuvra::Maps::MapPlace>(child.get());
        if (!place) {
            continue;
        }
        std::vector<std::string> pictures;
        for (const auto& mark : place->GetChildren()) {
            const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(mark.get());
            if (const auto image = bitmap ? bitmap->GetImage() : nullptr) {
                pictures.push_back(image->GetName().Str());
            }
        }
        places.emplace_back(place->GetName().Str(), std::move(pictures));
    }
    return places;
}

} // namespace

std::vector<std::string> DescribeMapPlaces(const Nuvra::Maps::NuvraMap& map)
{
    std::vector<std::string> lines;
    for (const auto& [name, pictures] : ReadPlaces(map)) {
        std::string line = name + ":";
        for (const std::string& picture : pictures) {
            line += " " + picture;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> MapPlacesShowing(const Nuvra::Maps::NuvraMap& map, const std::string& picture)
{
    const std::string name = TTexture::Get(TString(picture))->GetName().Str();
    std::vector<std::string> places;
    for (const auto& [place, pictures] : ReadPlaces(map)) {
        if (std::ranges::find(pictures, name) != pictures.end()) {
            places.push_back(place);
        }
    }
    return places;
}

} // namespace ZKT::Test

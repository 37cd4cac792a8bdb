#pragma once

#include "core/foundation/drawinfo.h"
#include "framework/object.h"

#include <optional>
#include <vector>

namespace ZKT::Nuvra {

/// The part that an object plays in a hidden-object scene. A list may hold other numbers too: those objects
/// are searched for like `Special` ones, but no hint leads to them.
enum class ObjectGroup : int16_t {
    Scenery = 0,
    Plain = 1,   ///< Searched for if the visit's random choice falls on it.
    Target = 2,  ///< Something on which an item is used.
    Special = 3, ///< Searched for in every visit.
    Item = 4,    ///< Likewise, and goes to the inventory.
    Tool = 5,    ///< Likewise, and becomes a tool.
};

constexpr bool IsSearchable(ObjectGroup group)
{
    return group != ObjectGroup::Scenery && group != ObjectGroup::Target;
}

/// One element of a scene's "assets.xml".
struct ObjectListEntry {
    /// The object's name and its image's. A leading "*" takes the image from the shared animations, and "-"
    /// stands for no image.
    TString url;
    ObjectGroup group = ObjectGroup::Scenery;
    TVec2 position;
    std::optional<TVec2> scale;
    BlendMode blendMode = BlendMode::Normal;
    /// A particle script, and after a "?" a script text that sets "x", "y" and "sendToBack".
    TString particles;
    /// A still image consists of tiles, even when there is only one.
    int rows = 0;
    int columns = 0;
    bool isTexturedMesh = false;
    /// The timeline that an animated image plays.
    TString animSprite;

    TString GetName() const;
    /// Empty for an object without an image.
    TString GetImagePath(const TString& textureFolder) const;
};

/// In drawing order; empty when the file is missing.
std::vector<ObjectListEntry> ReadObjectList(const TString& listPath);

} // namespace ZKT::Nuvra

#pragma once

#include "adventure/interactions/item.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// The lantern, whose picture brightens what lies beneath it.
class LanternTool : public Item {
    TF50_CLASS(LanternTool, Item);

public:
    static constexpr const char* kName = "tool_lantern";

    LanternTool(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName);

    /// Makes a picture draw as light: additive and half transparent.
    static void MakeLuminous(Core::DisplayObject& picture);
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

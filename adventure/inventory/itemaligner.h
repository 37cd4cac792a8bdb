#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

namespace TF50 {
class TScript;
}

namespace ZKT::Core {
class DisplayObjectContainer;
}

namespace ZKT::FreeNavigationLibrary {

/// The script that configures the inventory, unless a level names another, and the magnifying glass.
inline constexpr const char* kItemsConfigScript = "level/stages/ui_items.lua";

struct ItemLayoutSettings {
    TVec2 itemsOffset; ///< Where the first picture goes.
    int numberOfVisibleItems = 5;
    int maxItemsWidth = 400;
    int maxItemsHeight = 100;
    float spaceBetweenItems = 5.0f; ///< From one picture's position to the next one's.
    float vSpaceBetweenItems = 5.0f;
};

/// Places the pictures of the inventory.
class ItemAligner {
public:
    virtual ~ItemAligner() = default;

    /// Shows one page of the container's visible children, from the one numbered `first`.
    virtual void Align(Core::DisplayObjectContainer& container, int first) = 0;

    /// Runs the file, if it exists, and reads the settings from it.
    void LoadConfig(const TString& fileName);
    /// Reads every setting from the script's globals; a missing one is 0.
    virtual void ReadConfig(const TScript& script);

    const ItemLayoutSettings& GetSettings() const { return m_settings; }

private:
    ItemLayoutSettings m_settings;
};

} // namespace ZKT::FreeNavigationLibrary

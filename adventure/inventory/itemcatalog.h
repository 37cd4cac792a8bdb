#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

#include <map>
#include <memory>

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

/// What the items look like, in the inventory and in the hand, according to the two item files. A name that a
/// file does not list gets that file's "dummy" picture.
class ItemCatalog {
public:
    /// Reads the usual files, or for both purposes the one that the script global "gItemsFile" names.
    ItemCatalog();

    std::unique_ptr<Core::Bitmap> CreateInventoryPicture(const TString& name) const;
    /// Named after the item, with its hot spot at its position.
    std::unique_ptr<Core::Bitmap> CreateHandPicture(const TString& name) const;

private:
    struct MouseItemPicture {
        TString path;
        TVec2 hotSpot;
    };

    void LoadItemImages(const TString& fileName);
    void LoadMouseItems(const TString& fileName);

    std::map<TString, TString> m_itemImages;
    std::map<TString, MouseItemPicture> m_mouseItems;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

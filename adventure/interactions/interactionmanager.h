#pragma once

#include "adventure/interactions/interactionregistration.h"
#include "adventure/interactions/item.h"
#include "adventure/interactions/twoassetsinteraction.h"
#include "adventure/inventory/itemcatalog.h"

#include <memory>
#include <vector>

namespace TF50 {
class TScript;
class TScriptBindings;
} // namespace TF50

namespace ZKT::FreeNavigationLibrary::States {
class InteractiveLevel;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

class LanternTool;
class Lupa;
class MixedItem;
class PhotoInteraction;
class UIItems;

/// Owns the items, tools and interactions of one level. It makes the items from the player's conditions, and
/// the interactions from what scripts have registered. Whatever it makes lives as long as it does.
class InteractionManager {
public:
    /// Runs the conditions script, in a script state of its own where "RegisterConditions" is defined.
    InteractionManager(States::InteractiveLevel& level, TString conditionsScript);
    InteractionManager(const InteractionManager&) = delete;
    InteractionManager& operator=(const InteractionManager&) = delete;
    ~InteractionManager();

    /// Makes the window-system script's "RegisterItem" address this manager, as construction does.
    void BindScriptFunctions();

    // Looking up.

    /// The first interaction of that name; null when there is none or that one is no `T`.
    template <class T = Interacion>
    T* Find(const TString& name) const
    {
        return KindCast<T>(FindByName(name));
    }

    /// The interactions that are a `T`, in order of creation.
    template <class T = Interacion>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        for (const auto& interaction : m_interactions) {
            if (T* const match = KindCast<T>(interaction.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    PhotoInteraction* FindFirstPhoto() const;
    /// What the two items combine into, or null.
    MixedItem* FindMixedItem(const Item& a, const Item& b) const;
    /// The combinations for which this level lacks a component. `Find` does not see them.
    std::vector<MixedItem*> GetPendingMixedItems() const;
    /// Null while the level does not know the tool.
    Lupa* GetMagnifier() const { return m_magnifier; }
    LanternTool* GetLantern() const { return m_lantern; }
    /// The items that become available when `asset` has been used.
    std::vector<TString> GetEarnedItems(const TString& asset) const;

    // Items.

    /// Makes an item or tool, or gives `existing` a picture, and puts an item's picture into the inventory.
    /// With `shown` the player owns it at once. Null when it is used up, or the level has it as owned
    /// already.
    Item* CreateItem(const TString& name, ItemKind kind, const TString& fxName = {}, bool shown = false,
                     Item* existing = nullptr);
    /// The picture of an item for the hand; null when the level knows nothing of that name.
    std::unique_ptr<Core::Bitmap> CreateMouseItemPicture(const TString& name) const;
    /// Makes every item and tool that the player owns known to the level, and drops the pictures of those
    /// that are used up.
    void RefreshInventory(UIItems& inventory);
    /// `RefreshInventory`, and then takes the pictures that are fading out of the item box.
    void PurgeInventory(UIItems& inventory);

    // Interactions.

    /// Takes a list of descriptions. One that is registered already is passed over.
    void RegisterConditions(const TLuaTable& list);
    void RerunConditionsScript();
    /// Builds the registered interactions whose items and targets the current scene has. Call it again when
    /// it may have more; nothing is built twice.
    void ProcessRegistrations();
    /// Null without a primary object.
    TwoAssetsInteraction* CreateTargetInteraction(Core::DisplayObject* primary,
                                                  const TwoAssetsInteraction::Assets& extras);
    void ExecuteAll();
    /// Whether every use of an item has happened and, if the level asks for that, every target has changed.
    bool AllItemUsesDone();
    /// Takes an interaction off the list. Others may refer to it, so it is destroyed only with the manager.
    void Unlist(const Interacion& interaction);

private:
    struct PendingMixedItem;

    template <class T, class... Arguments>
    T& Append(Arguments&&... arguments);
    template <class T>
    bool Has(const TString& name) const;

    Interacion* FindByName(const TString& name) const;
    void RegisterItem(const TLuaTable& table);
    Item& AppendItem(const TString& name, ItemKind kind, ItemPicture picture, bool shown,
                     const TString& fxName);
    void RestoreItem(const TString& name, ItemKind kind, UIItems& inventory);
    void RegisterItemUse(const InteractionRegistration& registration, const TString& sceneKey);
    void RegisterLevelCondition(const InteractionRegistration& registration);
    void RegisterMixedItem(const InteractionRegistration& registration);
    void RegisterPhoto(const InteractionRegistration& registration);

    States::InteractiveLevel& m_level;
    TString m_conditionsScript;
    std::unique_ptr<TScript> m_script;
    std::unique_ptr<TScriptBindings> m_bindings;
    ItemCatalog m_catalog;
    std::vector<InteractionRegistration> m_registrations;
    std::vector<std::unique_ptr<Interacion>> m_interactions;
    std::vector<std::unique_ptr<Interacion>> m_unlisted;
    std::vector<std::unique_ptr<PendingMixedItem>> m_pendingMixedItems;
    std::vector<std::unique_ptr<Core::DisplayObject>> m_purgedPictures;
    Lupa* m_magnifier = nullptr;
    LanternTool* m_lantern = nullptr;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

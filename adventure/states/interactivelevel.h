#pragma once

#include "adventure/states/interactiontargets.h"
#include "adventure/states/navigationlevel.h"
#include "framework/display/displayhandle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace TF50 {
class TScript;
}

namespace ZKT::Core {
class Particles;
class Text;
} // namespace ZKT::Core

namespace ZKT::FreeNavigationLibrary {
class Fx;
class Thought;
class XmlAttributes;
namespace Interactions {
class Interacion;
class InteractionManager;
class InteractionMouseEvent;
class Item;
} // namespace Interactions
} // namespace ZKT::FreeNavigationLibrary

namespace ZKT::FreeNavigationLibrary::States {

/// What an interactive level tells the game. Each has one action slot.
enum class LevelEvent {
    ItemCollected = 0,
    ItemUsed = 1,
    TargetAlreadyDone = 2, ///< A target changed on an earlier visit; the subject is its interaction's name.
    UseFinished = 3,       ///< Follows `ItemUsed`, unless some other target is hidden and still to change.
    AllItemsFound = 4,
    ToolCollected = 5,
    PhotoTaken = 6,
    TargetClicked = 7, ///< With nothing in the hand.
    ItemMissing = 8,   ///< A target needs an item that the level does not know; the subject is its name.
};

/// An item or tool that lies in the scene, and the object that the player clicks to collect it.
struct AvailableItem {
    Core::ObjectRef<Core::InteractiveObject> object;
    Interactions::Item* item = nullptr;
};

/// A level in which the player collects things and uses them. It knows the items that lie in it and the
/// targets that they work on, and shows what the player holds in its hand. Its mouse handler gets each press
/// before the display tree does.
class InteractiveLevel : public NavigationLevel {
    TF50_CLASS(InteractiveLevel, NavigationLevel);

public:
    using NavigationLevel::Update;
    /// May replace itself, or close the level.
    using Action = std::function<void(InteractiveLevel&, LevelEvent)>;

    /// The alpha from which a pixel of an available item takes a click.
    static constexpr int kItemHitAlpha = 128;

    InteractiveLevel();
    ~InteractiveLevel() override;

    /// The current level if it is interactive, else null.
    static InteractiveLevel* CurrentInteractive();

    Interactions::InteractionManager& GetInteractions() const { return *m_interactions; }
    /// The game steps it.
    Fx& GetFx() const { return *m_fx; }
    /// A script state whose globals give, under an item's name, the sound of using it.
    TScript& GetItemSounds() const { return *m_itemSounds; }

    // The scene's layers, from the bottom. A missing one is the one beneath it, and may so be null.

    Core::DisplayObjectContainer* GetMainContainer() const { return m_mainContainer.Get(); }
    Core::DisplayObjectContainer* GetMiddleContainer() const { return m_middleContainer.Get(); }
    Core::DisplayObjectContainer* GetUIContainer() const { return m_uiContainer.Get(); }

    // Actions.

    void SetAction(Action action, LevelEvent event) { m_actions[event] = std::move(action); }
    /// Empty when the slot is.
    Action GetAction(LevelEvent event) const;
    void RunAction(LevelEvent event, const TString& subject = {});
    /// What the running action is about, for the events that have a subject.
    const TString& GetActionSubject() const { return m_actionSubject; }

    // Available items.

    /// Reads a list of items. They are disabled, and in no container until `AttachAvailableItems`.
    virtual void LoadItems(const TString& fileName);
    void AddAvailableItem(Core::DisplayHandle<Core::InteractiveObject> object, Interactions::Item& item);
    void RemoveAvailableItem(const Core::DisplayObject& object);
    /// In order of registration, without those whose objects are gone.
    std::vector<AvailableItem> GetAvailableItems() const;
    /// Puts them into the container's "AvailableAssetsContainer", or else into the container itself.
    void AttachAvailableItems(Core::DisplayObjectContainer* container);
    /// Shows and enables the item's object, unless the player has or had it.
    void EnableAvailableItem(const TString& name);
    void SetAvailableItemVisible(const TString& name, bool visible);
    /// Enabling also shows those that are still to be collected.
    void SetAvailableItemsEnabled(bool enabled);
    void EnableAvailableItems() { SetAvailableItemsEnabled(true); }
    bool AnyAvailableItemVisible() const;
    /// Whether all are collected; if so the action for that runs.
    bool CheckAllFound();

    // Targets and interactions.

    void AddInteractionTarget(Core::DisplayObject& object);
    /// Call it once, when all targets are added.
    void CreateTargetInteractions();
    InteractionTargets& GetTargets() { return m_targets; }
    /// The name of a target's interaction, and its key among the hint positions.
    TString GetTargetCondition(const Core::DisplayObject& primary) const;
    /// The alpha from which a pixel of a target takes a click.
    virtual int GetHitTestFlags() const { return Core::kHitAnyPixel; }
    /// The global table of the effect that the targets' interactions get.
    const TString& GetTargetFx() const { return m_targetFx; }
    void SetTargetFx(const TString& fxName) { m_targetFx = fxName; }
    /// Whether the scene needs every target changed, beyond those for which the player has an item.
    bool ChecksAllTwoAssets() const { return m_checkAllTwoAssets; }
    /// With `execute`, whether some target has not changed; without, whether one of those is hidden.
    bool HasPendingTwoAssets(bool execute);
    virtual bool HasPendingTwoAssetsInteractions() { return HasPendingTwoAssets(true); }
    /// Whether the interaction named after the scene exists and is finished, or finishes now.
    bool ExecuteSceneInteraction();
    /// Takes a spent item out of the interaction manager's list.
    virtual void DeleteInteraction(Interactions::Interacion& interaction);

    // The hand.

    /// The container of what the player holds; the game moves it with the mouse. Null before `Enter`, and in
    /// a scene without layers.
    Core::DisplayObjectContainer* GetHand() const { return m_hand.Get(); }
    /// The item or tool after which the hand's last child is named, or null.
    Interactions::Item* GetSelectedItem() const;
    virtual void ReleaseHeldItem();
    /// Renews the picture in the lens, if the magnifying glass is held. Does nothing within a frame.
    void DrawMagnifyingGlass();
    TVec2 GetMousePosition() const { return ToVec2(m_mousePosition); }

    // Remarks and hints.

    /// Null before `Enter`, and in a scene without layers.
    Thought* GetThoughts() const;
    void SetThinkingTip(const TString& thoughtName);
    /// Makes the label for the name of the item under the mouse, in a container "ItemsAndToolsName".
    void CreateItemNameLabel();
    Core::Text* GetItemNameLabel() const;
    /// Where hints point for the target of that condition. Set it before the target is added.
    void SetHintPosition(const TString& targetCondition, TVec2 position);
    const std::map<TString, TVec2>& GetHintPositions() const { return m_hintPositions; }
    /// An effect that `UpdateHintParticles`, called in every update, plays on some target now and then.
    void SetHintParticles(std::unique_ptr<Core::Particles> particles);
    Core::Particles* GetHintParticles() const;
    void UpdateHintParticles();
    /// Plays a short effect on some target.
    virtual void ShowHintEffect();

    // Animators, which advance with the level's updates, also while a scene covers it.

    /// In place of one of that name. It is not started.
    Core::Tweening::Animator& AddAnimator(const TString& name,
                                          std::unique_ptr<Core::Tweening::Animator> animator);
    Core::Tweening::Animator* GetAnimator(const TString& name) const;
    /// These rewind and destroy the animator; false when the level has no such one.
    bool RemoveAnimator(const TString& name);
    bool RemoveAnimatorObject(const Core::Tweening::Animator* animator);

    // Hooks for the game's scenes.

    virtual void OnItemFound(const TString& objectName);
    /// Fires the items' events and makes them available.
    virtual void OnItemsEarned(const std::vector<TString>& names);
    virtual void OnInteractionsRegistered() {}
    /// Ties what the levels share, such as the inventory, to this one again.
    virtual void RefreshLevelBindings() {}
    virtual void OnInteractionParticlesFinished(Core::Particles& particles);
    /// An action for the end of a particle effect, which calls that hook if the level is still there.
    std::function<void(Core::Particles&)> ParticlesInteractiveLevelAction();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    /// A remark is about the place as it was: it goes when something opens over the place.
    void OnLoseFocus() override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    /// Puts back what is held.
    bool OnMouseOther(const TPoint& point) override;

protected:
    /// These make the object if there is none, and put it on top of the parent. A null parent does nothing.
    virtual void CreateHandContainer(Core::DisplayObjectContainer* parent);
    virtual void CreateThoughtsBar(Core::DisplayObjectContainer* parent);
    /// Makes the handler of a level whose table names none.
    virtual void CreateMouseHandler();
    /// Installs a handler from the game's factory of that name, if there is one.
    void SetUpMouseHandler(const TString& factoryName);
    /// Whether that handler uses the bare hand on targets. Set it before `PostChildrenInit`.
    void SetNoItemMode(bool noItemMode) { m_noItemMode = noItemMode; }

private:
    struct AvailableEntry {
        Core::DisplayHandle<Core::InteractiveObject> object;
        Interactions::Item* item;
    };

    void FindLayers();
    void ConfigureMouseHandler(const TLuaTable& table);
    void LoadItem(const XmlAttributes& element, const TString& folder);
    Core::InteractiveObject* FindAvailableObject(const TString& itemName) const;
    void UpdateAnimators();

    std::unique_ptr<TScript> m_itemSounds;
    std::unique_ptr<Interactions::InteractionManager> m_interactions;
    std::unique_ptr<Fx> m_fx;
    std::unique_ptr<Interactions::InteractionMouseEvent> m_mouseHandler;
    std::map<TString, std::unique_ptr<Core::Tweening::Animator>> m_animators;
    std::map<LevelEvent, Action> m_actions;
    TString m_actionSubject;

    std::vector<AvailableEntry> m_availableItems;
    InteractionTargets m_targets;
    TString m_targetFx;
    bool m_checkAllTwoAssets = false;
    bool m_noItemMode = false;

    Core::ObjectRef<Core::DisplayObjectContainer> m_mainContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_middleContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_uiContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_hand;
    Core::ObjectRef<Thought> m_thoughts;
    Core::ObjectRef<Core::Text> m_itemNameLabel;
    TPoint m_mousePosition;

    std::map<TString, TVec2> m_hintPositions;
    Core::DisplayHandle<Core::DisplayObject> m_hintParticles;
    std::optional<uint32_t> m_lastHintTime;
};

} // namespace ZKT::FreeNavigationLibrary::States

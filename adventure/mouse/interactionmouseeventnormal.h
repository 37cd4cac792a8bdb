#pragma once

#include "adventure/mouse/interactionmouseevent.h"

namespace ZKT::Core {
class DisplayObject;
class InteractiveObject;
} // namespace ZKT::Core

namespace ZKT::FreeNavigationLibrary::Interactions {

class Item;

/// The usual handler. A press uses the held item on a target, or else the held tool, or else collects an item
/// from the scene. Releasing the button puts back what is held.
class InteractionMouseEventNormal : public InteractionMouseEvent {
    TF50_CLASS(InteractionMouseEventNormal, InteractionMouseEvent);

public:
    static constexpr const char* kFactoryName = "normalInteractionMouseEventHandler";

    bool HandleClick(const TPoint& point) override;
    bool Release(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

protected:
    virtual bool CheckItemTwoAssetsInteracions(const TPoint& point);
    /// Never consumes the click, which may go on to collect something.
    virtual bool CheckToolsInteracions(const TPoint& point);
    virtual bool CheckAvailableItems(const TPoint& point);
    void OnCheckHandled(const TString& checkName) override;

    /// Whether a click there picks up the scene object of an available item.
    static bool CanPick(const Core::InteractiveObject& object, const TPoint& point);
    void PlayFoundSound() const;
    /// Tells the events and the level about a find.
    void AnnounceFind(const Item& item, TString objectName) const;
    void RunFoundAction(const Item& item) const;

private:
    void RemarkOn(const Core::DisplayObject& target, const TString& key) const;
    void FinishUse(const TString& asset, Item* held, const TString& targetKey, const TPoint& point) const;
    void ShowUseEffect(const TPoint& point) const;
    void Collect(Core::InteractiveObject& object, Item& item) const;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

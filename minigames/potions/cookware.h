#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/display/text.h"
#include "framework/objectref.h"
#include "minigames/potions/brewing.h"

#include <vector>

namespace ZKT::PotionsMG {

class GameController;
class Product;

/// A vessel that brews once it holds products of the types that its recipe lists. Scripts know it as
/// "PotionsCookware", with its number "cookwareType", the recipe "requiredProducts" (a list of types, one
/// for each product that it takes), the "producedProductType" that a brew uncovers, the condition
/// "conditionToActivateOnSuccess" that the brew sets, the condition "requiredConditionBeforeToUse" without
/// which it takes nothing, and "isFinal" for the vessel of the last brew. Every time the scene is built its
/// success condition is cleared, so brewing starts again from the beginning.
class Cookware : public Core::DisplayObjectContainer {
    TF50_CLASS(Cookware, DisplayObjectContainer);

public:
    int GetProducedType() const { return m_producedType; }
    bool IsFinal() const { return m_final; }
    const Brew& GetBrew() const { return m_brew; }
    const Core::Text* GetLabel() const { return m_label.Get(); }

    /// Not full, and the condition that it waits for, if any, holds.
    bool CanTake() const;
    /// The product goes in and out of sight, taken or not. One that the recipe lists makes a sound.
    void AddProduct(Product& product);
    /// Every product put in glides home, and the vessel is empty again.
    void ResetCookware();
    /// Sets the success condition, bringing it back if it was erased.
    void ActivateSuccessCondition() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    int m_number = 0;
    int m_producedType = 0;
    bool m_final = false;
    TString m_successCondition;
    TString m_requiredCondition;
    Brew m_brew;
    std::vector<Core::ObjectRef<Product>> m_placed;
    Core::ObjectRef<Core::Text> m_label;
    Core::ObjectRef<GameController> m_controller;
};

} // namespace ZKT::PotionsMG

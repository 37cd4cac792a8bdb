#include "minigames/potions/cookware.h"

#include "adventure/conditions.h"
#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/potions/gamecontroller.h"
#include "minigames/potions/product.h"
#include "minigames/potions/statemgpotions.h"

namespace ZKT::PotionsMG {

namespace {

constexpr const char* kTubesSound = "audio/fx/fx_potion_tubes.ogg";

} // namespace

bool Cookware::CanTake() const
{
    return !m_brew.IsFull() &&
           (m_requiredCondition.IsEmpty() || Nuvra::NuvraGame::Instance()->GetCondition(m_requiredCondition));
}

void Cookware::AddProduct(Product& product)
{
    product.SetUsed();
    if (m_brew.Lists(product.GetType())) {
        if (auto* const state = MiniGames::RequireOwner<StateMGPotions>(*this)) {
            state->PlayEffect(kTubesSound);
        }
    }
    m_brew.Put(product.GetType());
    m_placed.emplace_back(product);
}

void Cookware::ResetCookware()
{
    // The very products put in go back, even where two share a type.
    for (const auto& product : m_placed) {
        if (product) {
            product->SendHome();
        }
    }
    m_placed.clear();
    m_brew.Empty();
}

void Cookware::ActivateSuccessCondition() const
{
    if (m_successCondition.IsEmpty()) {
        return;
    }
    Nuvra::NuvraGame& game = *Nuvra::NuvraGame::Instance();
    if (game.GetCondition(FreeNavigationLibrary::ErasedCondition(m_successCondition))) {
        game.ResuscitateCondition(m_successCondition);
    } else {
        game.AddCondition(m_successCondition);
    }
}

void Cookware::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_number = style.GetInt("cookwareType");
    m_producedType = style.GetInt("producedProductType");
    m_final = style.GetBool("isFinal");
    m_successCondition = style.GetString("conditionToActivateOnSuccess");
    std::vector<int> required;
    const TLuaTable recipe = style.GetTableOrEmpty("requiredProducts");
    for (int index = 1; index <= recipe.Length(); ++index) {
        required.push_back(recipe.GetIntAt(index, 1));
    }
    m_brew = Brew(std::move(required));
    m_requiredCondition = style.GetString("requiredConditionBeforeToUse");
    m_label = AddLabel(*this, style, TString::Format("C%d", m_number));
    if (!m_successCondition.IsEmpty()) {
        Nuvra::NuvraGame::Instance()->EraseCondition(m_successCondition);
    }
}

void Cookware::Update()
{
    DisplayObjectContainer::Update();
    if (GameController* const controller = m_controller ? nullptr : FindGameController(*this)) {
        m_controller = *controller;
        controller->AddCookware(*this);
    }
    SetVisible(true);
}

} // namespace ZKT::PotionsMG

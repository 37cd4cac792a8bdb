#include "minigames/potions/gamecontroller.h"

#include "core/script/windowstyle.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/potions/cookware.h"
#include "minigames/potions/product.h"
#include "minigames/potions/statemgpotions.h"

#include <ranges>

namespace ZKT::PotionsMG {

namespace {

constexpr const char* kBubblesSound = "audio/fx/fx_potion_bubbles.ogg";
constexpr const char* kSpoiltNote = "mg_potions_spoilt";

template <class T, class Test>
T* FindFirst(const std::vector<Core::ObjectRef<T>>& list, Test test)
{
    for (const auto& each : list) {
        if (each && test(*each)) {
            return each.Get();
        }
    }
    return nullptr;
}

} // namespace

void GameController::AddProduct(Product& product)
{
    m_products.emplace_back(product);
}

void GameController::AddCookware(Cookware& cookware)
{
    m_vessels.emplace_back(cookware);
}

Product* GameController::FindProductByType(int type) const
{
    for (const auto& product : std::views::reverse(m_products)) {
        if (product && product->GetType() == type) {
            return product.Get();
        }
    }
    return nullptr;
}

Product* GameController::FindFinalProduct() const
{
    return FindFirst(m_products, [](const Product& product) { return product.IsFinal(); });
}

Cookware* GameController::FindFinalCookware() const
{
    return FindFirst(m_vessels, [](const Cookware& cookware) { return cookware.IsFinal(); });
}

bool GameController::TryUseProduct(const TPoint& point, Product& product)
{
    Cookware* const taker = FindFirst(m_vessels, [&](const Cookware& cookware) {
        return MiniGames::IsHit(cookware, point) && cookware.CanTake();
    });
    if (!taker) {
        return false;
    }
    taker->AddProduct(product);
    CheckCookware(*taker);
    return true;
}

bool GameController::CheckCookware(Cookware& cookware)
{
    const Brew& brew = cookware.GetBrew();
    if (!brew.IsFull()) {
        return false;
    }
    if (!brew.AllProductsAllowed()) {
        cookware.ResetCookware();
        // Everything glides home unasked, which would read as a fault.
        if (auto* const state = MiniGames::RequireOwner<StateMGPotions>(*this)) {
            state->TellOnPlaque(kSpoiltNote);
        }
        return false;
    }
    auto* const state = MiniGames::RequireOwner<StateMGPotions>(*this);
    if (state) {
        state->PlayEffect(kBubblesSound);
    }
    Product* const produced = FindProductByType(cookware.GetProducedType());
    if (produced) {
        produced->SetVisible(true);
    } else {
        MiniGames::ReportLevelFault(cookware, TString::Format("no product has the type %d that it brews",
                                                              cookware.GetProducedType()));
    }
    cookware.ActivateSuccessCondition();
    if (state) {
        if (produced && produced->IsFinal()) {
            state->OnFinalProduct();
        }
        state->CheckCallToActions();
    }
    return true;
}

void GameController::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_allowedTime = style.GetInt("allowedTime");
    if (auto* const state = MiniGames::RequireOwner<StateMGPotions>(*this)) {
        state->SetController(*this);
    }
}

GameController* FindGameController(const Core::DisplayObject& piece)
{
    auto* const state = MiniGames::RequireOwner<StateMGPotions>(piece);
    GameController* const controller = state ? state->GetController() : nullptr;
    if (state && !controller) {
        MiniGames::ReportLevelFault(piece, "the scene has no \"Potions\" controller");
    }
    return controller;
}

} // namespace ZKT::PotionsMG

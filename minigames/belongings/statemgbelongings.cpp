#include "minigames/belongings/statemgbelongings.h"

#include "core/foundation/clock.h"
#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "framework/states/game.h"
#include "minigames/belongings/basket.h"
#include "minigames/belongings/belonging.h"
#include "minigames/belongings/belongingsrules.h"
#include "minigames/belongings/drawerbox.h"
#include "minigames/common/lookup.h"

#include <algorithm>

namespace ZKT::BelongingsMG {

using namespace MiniGames;

namespace {

/// A belonging lies this far above the middle of its drawer.
constexpr TVec2 kAboveTheDrawer{0, -10};
constexpr TVec2 kInTheBasket{0.5f, 0.5f};

constexpr const char* kDrawerSound = "audio/fx/fx_mg_wine_cellar.ogg";
constexpr const char* kPlacedSound = "audio/fx/fx_item_place.ogg";
constexpr const char* kRefusedSound = "audio/fx/fx_core_wrongclick.ogg";
constexpr uint32_t kRefusedNoteMs = 2500;
constexpr const char* kNotTheirs = "mg_belongings_not_theirs";
constexpr const char* kMissed = "mg_belongings_refused";

} // namespace

void StateMGBelongings::AddDrawer(DrawerBox& drawer)
{
    m_drawers.emplace_back(drawer);
}

void StateMGBelongings::AddBasket(Basket& basket)
{
    m_basketsByName[basket.GetName()] = basket;
}

void StateMGBelongings::OnDrawerClicked(DrawerBox& drawer)
{
    if (drawer.IsOpen()) {
        drawer.Close();
    } else {
        drawer.Open();
    }
    for (const auto& other : m_drawers) {
        if (other && other != &drawer) {
            other->Close();
        }
    }
    PlayEffect(kDrawerSound);
}

void StateMGBelongings::Drop(Belonging& belonging)
{
    const auto wanted = m_remaining.find(belonging);
    if (wanted == m_remaining.end()) {
        return;
    }
    DrawerBox* const drawer = belonging.GetDrawer();
    Basket* const basket = wanted->second.Get();
    if (basket && LandsInBasket(belonging.GetGlobalPosition(), basket->GetGlobalPosition())) {
        PutIntoBasket(belonging, *basket);
        m_remaining.erase(wanted);
        PlayEffect(kPlacedSound);
    } else {
        const bool intoAnother = LandsInAnotherBasket(belonging, basket);
        belonging.ReturnHome();
        ShowRefusal(intoAnother ? kNotTheirs : kMissed);
    }
    if (drawer) {
        drawer->Close();
    }
    if (m_remaining.empty()) {
        KeepCompleting();
    }
}

Basket* StateMGBelongings::FindBasketOf(const Belonging& belonging) const
{
    for (const auto& [each, basket] : m_remaining) {
        if (each.GetId() == belonging.GetId()) {
            return basket.Get();
        }
    }
    return nullptr;
}

void StateMGBelongings::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    BuildBelongings(style);
    auto* const note = FindChild<Core::DisplayObjectContainer>(GetMainContainer(), "refusedNote");
    m_refusedNote.Attach(FindChild<Core::Text>(note, "refusedWords"), note);
}

void StateMGBelongings::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    m_refusedNote.Update(GetClock()->GetTime());
}

bool StateMGBelongings::LandsInAnotherBasket(const Belonging& belonging, const Basket* own) const
{
    return std::ranges::any_of(m_basketsByName, [&](const auto& entry) {
        const Basket* const basket = entry.second.Get();
        return basket && basket != own &&
               LandsInBasket(belonging.GetGlobalPosition(), basket->GetGlobalPosition());
    });
}

void StateMGBelongings::ShowRefusal(const TString& label)
{
    PlayEffect(kRefusedSound);
    m_refusedNote.Tell(label, GetClock()->GetTime(), kRefusedNoteMs);
}

void StateMGBelongings::BuildBelongings(const TWindowStyle& style)
{
    struct Wanted {
        TLuaObjectWrapper description;
        Core::ObjectRef<Basket> basket;
    };
    std::vector<Wanted> wanted;
    for (const auto& [key, value] : style.GetTableOrEmpty("belongingGroups").Pairs()) {
        const auto group = value.ToTable();
        Basket* const basket = group ? FindBasket(key.ToString()) : nullptr;
        if (!basket) {
            continue;
        }
        // A description is a table, or what a class's constructor gave for one.
        for (TLuaObjectWrapper& description : group->Values()) {
            if (description.IsTable() || description.IsFunction()) {
                wanted.push_back({std::move(description), basket});
            }
        }
    }

    const auto drawers = ChooseDrawers(Core::Game::Instance()->GetRandom(), wanted.size(), m_drawers.size());
    for (size_t index = 0; index < wanted.size(); ++index) {
        DrawerBox* const drawer = drawers[index] ? m_drawers[*drawers[index]].Get() : nullptr;
        if (!drawer || !drawer->GetParent()) {
            ReportLevelFault(*this, "it has more belongings than drawers to hide them in");
            continue;
        }
        auto& belonging = drawer->GetParent()->EmplaceChild<Belonging>();
        Core::Game::Instance()->MakeDisplayHierarchy(belonging, wanted[index].description);
        PutIntoDrawer(belonging, *drawer);
        m_remaining[belonging] = wanted[index].basket;
    }
}

Basket* StateMGBelongings::FindBasket(const TString& name)
{
    const auto found = m_basketsByName.find(name);
    if (found == m_basketsByName.end() || !found->second) {
        ReportLevelFault(*this, TString::Format("it has no basket named \"%s\"", name));
        return nullptr;
    }
    return found->second.Get();
}

void StateMGBelongings::PutIntoDrawer(Belonging& belonging, DrawerBox& drawer)
{
    belonging.SetVisible(false);
    belonging.SetPosition(drawer.GetPosition() + kAboveTheDrawer);
    belonging.KeepHome();
    belonging.SetDrawer(&drawer);
    drawer.SetItem(&belonging);
}

size_t StateMGBelongings::CountThingsOf(const Basket& basket) const
{
    const auto belongsThere = [&](const auto& entry) { return entry.second.Get() == &basket; };
    return basket.GetChildrenOfKind<Belonging>().size() + std::ranges::count_if(m_remaining, belongsThere);
}

void StateMGBelongings::PutIntoBasket(Belonging& belonging, Basket& basket)
{
    const size_t alreadyIn = basket.GetChildrenOfKind<Belonging>().size();
    belonging.DrawAside(AsideInBasket(alreadyIn, CountThingsOf(basket)));
    if (DrawerBox* const drawer = belonging.GetDrawer()) {
        drawer->SetItem(nullptr);
    }
    belonging.SetDrawer(nullptr);
    belonging.SetEnabled(false);
    belonging.SetScale(kInTheBasket);
    belonging.SetPosition(0, 0);
    basket.Adopt(belonging);
}

} // namespace ZKT::BelongingsMG

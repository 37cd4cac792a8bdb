#pragma once

#include "game/scenes/minigame/stateminigame.h"

#include <map>
#include <vector>

namespace ZKT::BelongingsMG {

class Basket;
class Belonging;
class DrawerBox;

/// The belongings game: things hidden at random in the drawers of a chest, to be sorted into their baskets.
/// The state's "belongingGroups" has, under each basket's name, the descriptions of the things that belong in
/// it. The scene completes once the last one is in. A thing let go of anywhere else goes back to its drawer,
/// and the level's "refusedNote", if it has one, shows for a moment to say so: its text "refusedWords" tells
/// a thing dropped into another owner's basket from one dropped beside them all.
class StateMGBelongings : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGBelongings, StateMiniGame);

public:
    /// Drawers and baskets announce themselves as they are built, before the state reads its table.
    void AddDrawer(DrawerBox& drawer);
    /// A later basket of the same name takes the earlier one's place.
    void AddBasket(Basket& basket);

    /// Opens a closed drawer and closes an open one; every other drawer closes.
    void OnDrawerClicked(DrawerBox& drawer);
    /// The player has let go of a belonging: it goes into its basket if it is near enough, else back home.
    void Drop(Belonging& belonging);
    /// How many belongings are still to go into their baskets.
    size_t CountRemaining() const { return m_remaining.size(); }
    /// Where a belonging that is not yet in its basket belongs; null for one that is.
    Basket* FindBasketOf(const Belonging& belonging) const;

    void PostChildrenInit(const TWindowStyle& style) override;
    using StateMiniGame::Update;
    void Update(Object& owner) override;

private:
    void BuildBelongings(const TWindowStyle& style);
    Basket* FindBasket(const TString& name);
    static void PutIntoDrawer(Belonging& belonging, DrawerBox& drawer);
    void PutIntoBasket(Belonging& belonging, Basket& basket);
    size_t CountThingsOf(const Basket& basket) const;
    bool LandsInAnotherBasket(const Belonging& belonging, const Basket* own) const;
    void ShowRefusal(const TString& label);

    std::map<TString, Core::ObjectRef<Basket>> m_basketsByName;
    std::map<Core::ObjectRef<Belonging>, Core::ObjectRef<Basket>> m_remaining;
    std::vector<Core::ObjectRef<DrawerBox>> m_drawers;
    Nuvra::States::MiniGameNote m_refusedNote;
};

} // namespace ZKT::BelongingsMG

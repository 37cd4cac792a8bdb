#include "minigames/belongings/basket.h"

#include "minigames/belongings/statemgbelongings.h"
#include "minigames/common/lookup.h"

namespace ZKT::BelongingsMG {

void Basket::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    if (auto* const game = MiniGames::RequireOwner<StateMGBelongings>(*this)) {
        game->AddBasket(*this);
    }
}

} // namespace ZKT::BelongingsMG

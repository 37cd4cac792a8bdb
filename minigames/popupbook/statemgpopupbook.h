#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::PopUpBook {

/// The pop-up book: a page of things that unfold or turn when clicked. The book has no rules and does not
/// end by itself; the level ends it.
class StateMGPopUpBook : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGPopUpBook, StateMiniGame);
};

} // namespace ZKT::PopUpBook

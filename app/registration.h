#pragma once

namespace ZKT::Core {
class Game;
}

// The names under which scripts create the game's classes.
namespace ZKT::Nuvra {

void RegisterDisplayClasses();
void RegisterStateTypes(Core::Game& game);

} // namespace ZKT::Nuvra

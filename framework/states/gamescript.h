#pragma once

namespace TF50 {
class TScript;
class TScriptBindings;
} // namespace TF50

namespace ZKT::Core {

class Game;

/// Gives the scripts the game's functions and constants and the framework's classes, and runs the utility
/// script that builds on them. The functions last as long as `bindings`.
void RegisterGameScript(Game& game, TF50::TScript& script, TF50::TScriptBindings& bindings);

} // namespace ZKT::Core

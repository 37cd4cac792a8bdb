#pragma once

#include "core/foundation/tstring.h"

namespace TF50 {
class TStringTable;
}

namespace ZKT::Core {
class Settings;
}

namespace ZKT::Nuvra {

/// Gives back what a repaired file of saved players lost and the game cannot do without (a player's name,
/// the player who played last), and answers what the box at start-up says of the damage: what was lost and
/// where the file as it was found is kept. Empty when the file was not reported damaged.
TF50::TString MendDamagedPlayers(Core::Settings& settings, const TF50::TStringTable& strings);

} // namespace ZKT::Nuvra

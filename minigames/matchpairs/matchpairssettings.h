#pragma once

#include "minigames/matchpairs/pairsrules.h"

#include <array>
#include <memory>

namespace TF50 {
class TLuaTable;
class TSound;
class TTexture;
} // namespace TF50

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

/// The sounds of the game, in the order of their keys.
enum class Effect { CardClick, CorrectPair, WrongPair, GameWon, GameLost };

/// The game's tuning, as the "Settings" of its configuration file give it. Every file name in it lies in the
/// folder "path".
struct MatchPairsSettings {
    TF50::TString path;
    TableShape shape{4, 3};
    uint32_t memorizeTimeMs = 3000;      ///< All cards lie face up before play.
    uint32_t showWrongPairTimeMs = 1000; ///< A wrong pair lies face up.
    uint32_t startLevelTimeMs = 1000;    ///< The time limit of the first round.
    TF50::TVec2 clockPosition{10, 10};   ///< Where the time limit is shown.

    std::shared_ptr<TF50::TTexture> cardBack; ///< Its size is that of a card on the table.
    std::shared_ptr<TF50::TTexture> cardFace; ///< Lies under every card's picture.
    std::shared_ptr<TF50::TTexture> shadow;   ///< Drawn from the top left corner of the card's face.
    std::array<std::shared_ptr<TF50::TSound>, 5> effects;

    /// The name of a file in the game's folder.
    TF50::TString FileName(const TF50::TString& name) const;
};

/// Reads "Settings". A time is given in seconds; a key that is left out keeps its default, and an asset that
/// is not named is none.
void ReadSettings(MatchPairsSettings& settings, const TF50::TLuaTable& table);

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs

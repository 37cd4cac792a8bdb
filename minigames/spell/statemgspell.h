#pragma once

#include "minigames/common/rewardminigame.h"

#include <vector>

namespace ZKT::Spell {

class SpellDisc;

/// The spell discs: the player turns every disc back to its place, which lights the spell and uncovers the
/// reward. The scene ends once that is collected. A solved spell stays solved: the scene then opens with its
/// final look and the reward, if it is still there, to take.
///
/// The root container's "backgroundContainer" holds the pictures "background", "background_empty", "lines"
/// and "lines_active", of which the first and third show until the spell is whole.
class StateMGSpell : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGSpell, RewardMiniGame);

public:
    static constexpr const char* kSolvedCondition = "spell_minigame_finish";

    /// Discs announce themselves as they are built.
    void AddDisc(SpellDisc& disc);

    bool CheckSolved() const;
    /// Plays the spell's sound and solves the game when every disc is in place; true when it did.
    bool FinishIfSolved();
    bool IsFinalLookShown() const { return m_finalLookShown; }

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    void CreateSkipButton() override;
    void OnRewardCollected() override;

private:
    void OnSolved();
    void ShowFinalBackground();
    void ShowDiscsActive();

    TString m_finalAnimation;
    std::vector<Core::ObjectRef<SpellDisc>> m_discs;
    bool m_finalLookShown = false;
};

} // namespace ZKT::Spell

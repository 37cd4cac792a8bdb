#include "minigames/spell/statemgspell.h"

#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/spell/discturns.h"
#include "minigames/spell/spelldisc.h"

namespace ZKT::Spell {

using namespace MiniGames;

namespace {

constexpr const char* kSolvedSound = "audio/fx/fx_anm_magic_disks.ogg";

} // namespace

void StateMGSpell::AddDisc(SpellDisc& disc)
{
    m_discs.emplace_back(disc);
}

bool StateMGSpell::CheckSolved() const
{
    std::vector<int> degrees;
    for (const auto& disc : m_discs) {
        if (disc) {
            degrees.push_back(disc->GetDegrees());
        }
    }
    return AreAllAtRest(degrees);
}

bool StateMGSpell::FinishIfSolved()
{
    if (!CheckSolved()) {
        return false;
    }
    PlayEffect(kSolvedSound);
    OnSolved();
    return true;
}

void StateMGSpell::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    m_finalAnimation = style.GetString("final_animation");
    if (Nuvra::NuvraGame::Instance()->GetCondition(kSolvedCondition)) {
        ShowFinalBackground();
        ShowDiscsActive();
        EnableAvailableItems();
    }
}

void StateMGSpell::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        OnSolved();
        PlaySkipSound();
    });
}

void StateMGSpell::OnRewardCollected()
{
    OnSolved();
}

void StateMGSpell::OnSolved()
{
    ShowFinalBackground();
    ShowDiscsActive();
    Nuvra::NuvraGame& game = *Nuvra::NuvraGame::Instance();
    game.AddCondition(m_finalAnimation);
    game.AddCondition(kSolvedCondition);
    CheckCallToActions();
    EnableAvailableItems();
    // Completing is refused until the reward has been collected.
    KeepCompleting();
}

void StateMGSpell::ShowFinalBackground()
{
    auto* const pictures =
        RequireChild<Core::DisplayObjectContainer>(&GetRootContainer(), "backgroundContainer");
    if (!pictures) {
        return;
    }
    SetVisibleIfPresent(RequireChild(pictures, "background"), false);
    SetVisibleIfPresent(RequireChild(pictures, "background_empty"), true);
    SetVisibleIfPresent(RequireChild(pictures, "lines"), false);
    SetVisibleIfPresent(RequireChild(pictures, "lines_active"), true);
}

void StateMGSpell::ShowDiscsActive()
{
    m_finalLookShown = true;
    for (const auto& disc : m_discs) {
        if (disc) {
            disc->ShowActive();
        }
    }
}

} // namespace ZKT::Spell

#include "game/scenes/minigame/hintminigame.h"

#include "core/script/script.h"

namespace ZKT::Nuvra::States::Minigames {

void HintMiniGame::Resume(Object& owner)
{
    StateMiniGame::Resume(owner);
    const TScript* const script = GetWindowScript();
    if (const auto dialog = script ? script->GetGlobalTable("gDialogTable") : std::nullopt) {
        m_exitOnResume = dialog->GetBool("exitOnResume");
    }
}

} // namespace ZKT::Nuvra::States::Minigames

#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::Nuvra::States::Minigames {

/// A mini-game that opens a dialog which may ask it to end, through "exitOnResume" in "gDialogTable".
class HintMiniGame : public StateMiniGame {
    TF50_CLASS(HintMiniGame, StateMiniGame);

public:
    void Resume(Object& owner) override;

protected:
    /// What the last dialog asked for. The game acts on it in its update.
    bool IsExitOnResume() const { return m_exitOnResume; }

private:
    bool m_exitOnResume = false;
};

} // namespace ZKT::Nuvra::States::Minigames

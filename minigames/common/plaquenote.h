#pragma once

#include "framework/objectref.h"

namespace ZKT::Core {
class Stage;
class Text;
} // namespace ZKT::Core

namespace ZKT::MiniGames {

/// A line that stands on a game's plaque in place of its instructions for as long as it holds, such as that a
/// prize waits to be taken or that nothing is left to play with. The instructions come back when it goes.
class PlaqueNote {
public:
    /// Puts the text of that key on the plaque of the game's stage; nothing happens on a stage without one.
    void Show(const Core::Stage& stage, const TString& key);
    /// Gives the plaque its instructions back.
    void Withdraw();
    bool IsShown() const { return m_shown; }

private:
    Core::ObjectRef<Core::Text> m_plaque;
    TString m_instructions;
    bool m_shown = false;
};

} // namespace ZKT::MiniGames

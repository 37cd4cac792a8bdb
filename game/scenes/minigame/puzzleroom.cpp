#include "game/scenes/minigame/puzzleroom.h"

#include "framework/display/stage.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

void PuzzleRoom::Enter(Object& owner)
{
    UserProgressRecord& progress = NuvraGame::Instance()->GetProgress();
    progress.Save();
    progress.SetSavingEnabled(false);
    progress.Clear();
    m_bindings.Bind("IsInPuzzleRoom", [] { return true; });
    m_bindings.Bind("ResetPuzzleProgress", [&progress] { progress.Clear(); });
    NavigationLevel::Enter(owner);
}

void PuzzleRoom::Update(Object& owner)
{
    // A game covers the whole screen, so drawing the room beneath it would be wasted.
    GetRootContainer().SetVisible(!GetTopMostScene());
    NavigationLevel::Update(owner);
}

void PuzzleRoom::Exit(Object& owner)
{
    NavigationLevel::Exit(owner);
    m_bindings.Clear();
    NuvraGame& game = *NuvraGame::Instance();
    game.GetProgress().SetSavingEnabled(true);
    game.LoadUserData();
}

void PuzzleRoom::OnChildScenesClosed()
{
    NavigationLevel::OnChildScenesClosed();
    // No update comes before the closing game has faded away over the room.
    GetRootContainer().SetVisible(true);
}

} // namespace ZKT::Nuvra::States

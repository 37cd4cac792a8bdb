#include "adventure/states/navigationrecorder.h"

#include "adventure/navigationgame.h"
#include "adventure/states/navigationlevel.h"

namespace ZKT::FreeNavigationLibrary::States {
namespace {

/// Fills nodes from the front of `unused` with the levels of a stack and their scenes, as far as they fit.
void RecordStack(const Core::StateMachine& stack, int16_t depth, std::span<NavigationTreeNode>& unused)
{
    for (const auto& state : stack.GetStates()) {
        const auto* const level = Core::ObjectCast<NavigationLevel>(state.get());
        if (unused.empty() || !level || !level->IsAllowedInNavigationGraph()) {
            continue;
        }
        unused.front().SetDepthAndPath(depth, level->GetScriptPath());
        unused = unused.subspan(1);
        if (const Core::StateMachine* const scenes = level->GetSceneStack()) {
            RecordStack(*scenes, static_cast<int16_t>(depth + 1), unused);
        }
    }
}

} // namespace

void RecordNavigationTree(NavigationGame& game)
{
    NavigationRecord record;
    std::span<NavigationTreeNode> unused(record);
    RecordStack(game.GetStateMachine(), 0, unused);
    if (record.front().path.Contains("/root.lua")) {
        game.SaveNavigationTree(record);
    }
}

NavigationTree NavigationRecorderParser::ReadRecordedTree(NavigationGame& game)
{
    m_tree = game.LoadNavigationTree();
    return m_tree;
}

} // namespace ZKT::FreeNavigationLibrary::States

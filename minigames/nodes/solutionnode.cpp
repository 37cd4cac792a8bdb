#include "minigames/nodes/solutionnode.h"

#include "minigames/common/lookup.h"
#include "minigames/nodes/statemgnodes.h"

namespace ZKT::NodesMG {

void SolutionNode::SetActive(bool active)
{
    m_active = active;
    MiniGames::SetVisibleIfPresent(m_activeImage, active);
    MiniGames::SetVisibleIfPresent(m_normalImage, !active);
}

void SolutionNode::PostChildrenInit(const TWindowStyle& style)
{
    Node::PostChildrenInit(style);
    m_activeImage = MiniGames::RequireChild(this, "activeImage");
    m_normalImage = MiniGames::RequireChild(this, "normalImage");
    SetActive(false);
    if (StateMGNodes* const game = GetGame()) {
        game->AddSolutionNode(*this);
    }
}

} // namespace ZKT::NodesMG

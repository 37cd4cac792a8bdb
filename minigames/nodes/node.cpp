#include "minigames/nodes/node.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/nodes/statemgnodes.h"

namespace ZKT::NodesMG {

void Node::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_radius = style.GetFloat("radius", kDefaultRadius);
}

StateMGNodes* Node::GetGame() const
{
    return MiniGames::RequireOwner<StateMGNodes>(*this);
}

} // namespace ZKT::NodesMG

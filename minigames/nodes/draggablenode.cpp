#include "minigames/nodes/draggablenode.h"

#include "core/script/windowstyle.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/nodes/statemgnodes.h"

namespace ZKT::NodesMG {

void DraggableNode::PostChildrenInit(const TWindowStyle& style)
{
    Node::PostChildrenInit(style);
    if (StateMGNodes* const game = GetGame()) {
        game->AddNode(style.GetInt("id"), *this);
    }
    m_enabledImage = FindChildByName("enabledImage");
    m_disabledImage = FindChildByName("disabledImage");
    SetEnabled(style.GetBool("enabled", true));
}

void DraggableNode::Update()
{
    Node::Update();
    if (StateMGNodes* const game = MiniGames::IsDragged(*this) ? GetGame() : nullptr) {
        game->OnNodeDragged();
    }
}

void DraggableNode::SetEnabled(bool enabled)
{
    Node::SetEnabled(enabled);
    if (m_enabledImage) {
        m_enabledImage->SetVisible(enabled);
        MiniGames::SetVisibleIfPresent(m_disabledImage, !enabled);
    }
}

bool DraggableNode::OnMouseDown(const TPoint& point)
{
    return MiniGames::PickUp(*this, point);
}

void DraggableNode::OnMouseCancel()
{
    if (StateMGNodes* const game = MiniGames::PutBack(*this) ? GetGame() : nullptr) {
        game->OnNodeDragged();
    }
}

bool DraggableNode::OnMouseUp(const TPoint&)
{
    StopDrag();
    return false;
}

} // namespace ZKT::NodesMG

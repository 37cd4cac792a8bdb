#include "minigames/nodes/statemgnodes.h"

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "minigames/common/lookup.h"
#include "minigames/nodes/ray.h"
#include "minigames/nodes/solutionnode.h"

#include <algorithm>

namespace ZKT::NodesMG {

using namespace MiniGames;

namespace {

constexpr int kAboveTheBoard = 1; // the main container's first child is the board's picture

} // namespace

void StateMGNodes::AddNode(int id, DraggableNode& node)
{
    m_nodesById[id] = node;
}

void StateMGNodes::AddSolutionNode(SolutionNode& node)
{
    m_solutionNodes.emplace_back(node);
}

void StateMGNodes::OnNodeDragged()
{
    for (const auto& ray : m_rays) {
        if (ray) {
            ray->Refresh();
        }
    }
    CheckSolved();
}

void StateMGNodes::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    if (const TString image = style.GetString("nodeBackgroundImage"); !image.IsEmpty()) {
        m_nodeBackground = TTexture::Get(image);
    }
    for (const TLuaTable& connection : style.GetTableOrEmpty("connections").Tables()) {
        Connect(connection.GetIntAt(1), connection.GetIntAt(2));
    }
}

void StateMGNodes::Enter(Object& owner)
{
    RewardMiniGame::Enter(owner);
    AddNodeBackgrounds();
}

DraggableNode* StateMGNodes::RequireNode(int id) const
{
    const auto found = m_nodesById.find(id);
    if (found == m_nodesById.end()) {
        ReportLevelFault(*this, TString::Format("there is no node %d to connect", id));
        return nullptr;
    }
    return found->second.Get();
}

void StateMGNodes::Connect(int fromId, int toId)
{
    DraggableNode* const from = RequireNode(fromId);
    DraggableNode* const to = RequireNode(toId);
    if (from && to && GetMainContainer()) {
        m_rays.emplace_back(
            GetMainContainer()->AddChildAt(std::make_unique<Ray>(*from, *to), kAboveTheBoard));
    }
}

void StateMGNodes::AddNodeBackgrounds()
{
    if (m_solutionNodes.empty()) {
        return;
    }
    auto* const holder =
        RequireChild<Core::DisplayObjectContainer>(GetMainContainer(), "backgroundContainer");
    for (const auto& target : m_solutionNodes) {
        if (holder && target) {
            holder->EmplaceChild<Core::Bitmap>(m_nodeBackground).SetPosition(target->GetPosition());
        }
    }
}

bool StateMGNodes::IsCovered(const Disc& target) const
{
    const auto nodeCovers = [&](const auto& entry) {
        return entry.second && Overlap(entry.second->GetDisc(), target);
    };
    const auto rayCovers = [&](const auto& ray) { return ray && ray->Meets(target); };
    return std::ranges::any_of(m_nodesById, nodeCovers) || std::ranges::any_of(m_rays, rayCovers);
}

void StateMGNodes::CheckSolved()
{
    bool allCovered = true;
    for (const auto& target : m_solutionNodes) {
        if (target) {
            target->SetActive(IsCovered(target->GetDisc()));
            allCovered = allCovered && target->IsActive();
        }
    }
    if (allCovered) {
        OfferReward("nodes_finished");
    }
}

} // namespace ZKT::NodesMG

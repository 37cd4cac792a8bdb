#pragma once

#include "minigames/common/rewardminigame.h"

#include <map>
#include <vector>

namespace ZKT::NodesMG {

class DraggableNode;
class Ray;
class SolutionNode;
struct Disc;

/// Node linking: the player drags nodes until they, and the rays between them, cover every target at once.
/// The nodes, the main container and its "backgroundContainer" must share one frame of coordinates.
class StateMGNodes : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGNodes, RewardMiniGame);

public:
    /// Nodes announce themselves as they are built. A later one takes an id over.
    void AddNode(int id, DraggableNode& node);
    void AddSolutionNode(SolutionNode& node);
    void OnNodeDragged();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;

private:
    DraggableNode* RequireNode(int id) const;
    void Connect(int fromId, int toId);
    void AddNodeBackgrounds();
    bool IsCovered(const Disc& target) const;
    void CheckSolved();

    std::map<int, Core::ObjectRef<DraggableNode>> m_nodesById;
    std::vector<Core::ObjectRef<SolutionNode>> m_solutionNodes;
    std::vector<Core::ObjectRef<Ray>> m_rays;
    std::shared_ptr<TTexture> m_nodeBackground;
};

} // namespace ZKT::NodesMG

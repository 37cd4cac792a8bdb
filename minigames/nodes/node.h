#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/nodes/coverage.h"

namespace ZKT::NodesMG {

class StateMGNodes;

/// A round thing on the board of node linking.
class Node : public Core::DisplayObjectContainer {
    TF50_CLASS(Node, DisplayObjectContainer);

public:
    Disc GetDisc() const { return {GetPosition(), m_radius}; }

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    /// Null in a level of another game.
    StateMGNodes* GetGame() const;

private:
    static constexpr float kDefaultRadius = 5;

    float m_radius = kDefaultRadius;
};

} // namespace ZKT::NodesMG

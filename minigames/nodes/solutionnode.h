#pragma once

#include "minigames/nodes/node.h"

namespace ZKT::NodesMG {

/// A target, which is lit while a node or a ray covers it. Scripts know it as "MGSolutionNode".
class SolutionNode : public Node {
    TF50_CLASS(SolutionNode, Node);

public:
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    bool m_active = false;
    Core::ObjectRef<DisplayObject> m_activeImage;
    Core::ObjectRef<DisplayObject> m_normalImage;
};

} // namespace ZKT::NodesMG

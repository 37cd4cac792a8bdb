#pragma once

#include "framework/navigation/editor/grapheditor.h"
#include "framework/navigation/navgraph.h"

namespace ZKT::Nuvra {

/// The developers' graph editor over a scene, with the graph that it works on, which starts empty.
class SceneGraphEditor {
public:
    Core::GraphNavigation::GraphEditor& Get() { return m_editor; }

private:
    Core::GraphNavigation::NavGraph m_graph;
    Core::GraphNavigation::GraphEditor m_editor{m_graph};
};

} // namespace ZKT::Nuvra

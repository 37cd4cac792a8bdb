#pragma once

#include "framework/object.h"

namespace ZKT::Core::GraphNavigation {

class NavGraph;

/// A graph as an XML file. Nodes are numbered by their order in it:
///
///     <Graph>
///         <Nodes> <Node X="100" Y="200"/> <Node X="150.5" Y="200"/> </Nodes>
///         <Edges> <Edge From="0" To="1" Cost="10"/> </Edges>
///     </Graph>
namespace NavGraphFile {

/// Adds to what the graph holds; false, and nothing added, for a missing or broken file. Costs are read as
/// whole numbers.
bool Load(const TString& name, NavGraph& graph);
bool Save(const TString& name, const NavGraph& graph);

} // namespace NavGraphFile

} // namespace ZKT::Core::GraphNavigation

#pragma once

#include "adventure/navigationtreenode.h"

namespace ZKT::FreeNavigationLibrary {
class NavigationGame;
}

namespace ZKT::FreeNavigationLibrary::States {

/// Has the game save which levels and scenes are open, provided that the lowest is a ".../root.lua".
void RecordNavigationTree(NavigationGame& game);

/// Reads back the tree that the game has saved.
class NavigationRecorderParser {
public:
    NavigationTree ReadRecordedTree(NavigationGame& game);

private:
    NavigationTree m_tree;
};

} // namespace ZKT::FreeNavigationLibrary::States

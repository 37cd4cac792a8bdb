#pragma once

#include "framework/object.h"

#include <vector>

namespace ZKT::Nuvra {

/// The conditions that a scene's hints lead to. Once the player has them all, no hint is left to give.
class AvailableHints {
public:
    /// Takes the table's texts. The one under the key "erasable" also counts as reached when it is used up.
    void Read(const TLuaTable& table);
    /// Always true for a scene that lists none.
    bool Any() const;

private:
    struct Goal {
        TString condition;
        bool erasable = false;
    };

    std::vector<Goal> m_goals;
};

} // namespace ZKT::Nuvra

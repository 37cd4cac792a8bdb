#pragma once

#include "game/shell/cursorid.h"

#include <optional>

namespace ZKT::Nuvra {

/// A scene's say in the mouse cursor: the normal one comes back at every update unless something holds
/// another, as an item under the pointer does.
class SceneCursor {
public:
    /// The cursor to show over items; a negative number means none.
    void SetRollOverCursor(int id);
    /// False while the cursor is one that something else has chosen.
    bool FollowsRollOver() const;
    /// `force` brings back the normal cursor even if the pointer was over no item.
    void UpdateRollOver(bool over, bool force);

    void SetHeld(bool held) { m_held = held; }
    void SkipNextReset() { m_skipReset = true; }
    /// Brings back the normal cursor unless it is held or an exit is under the pointer.
    void Update();

private:
    std::optional<CursorId> m_rollOver;
    bool m_rollOverActive = false;
    bool m_held = false;
    bool m_skipReset = false;
};

} // namespace ZKT::Nuvra

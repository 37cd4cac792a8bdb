#pragma once

#include "adventure/interactivemovieclip.h"
#include "game/shell/cursorid.h"

#include <optional>

namespace ZKT::Nuvra {

namespace States {
class Scene;
}

/// An interactive movie clip that shows its "rolloverCursor" while it is under the pointer, whichever of the
/// two has moved.
class NuvraInteractiveMovieClip : public Core::InteractiveMovieClip {
    TF50_CLASS(NuvraInteractiveMovieClip, InteractiveMovieClip);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseMove(const TPoint& point) override;

private:
    States::Scene* GetOwningScene() const;
    void ReplaceCursor();
    void GiveCursorBack();

    std::optional<CursorId> m_rollOverCursor;
    TPoint m_pointer;
    bool m_cursorReplaced = false;
};

} // namespace ZKT::Nuvra

#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/tweening/animator.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::SlidePuzzleMG {

/// One tile of the sliding puzzle: its part of the picture, with its top-left corner at the tile's position.
/// The gap is a tile too, which is never seen.
class SlidePuzzleCell : public Core::DisplayObjectContainer {
    TF50_CLASS(SlidePuzzleCell, DisplayObjectContainer);

public:
    /// `part` is the rectangle of the picture that the tile shows.
    SlidePuzzleCell(int tile, bool isGap, std::shared_ptr<TTexture> picture, const TRect& part);

    int GetTile() const { return m_tile; }
    /// Glides by the offset from where the tile stands, in fifteen updates, easing out.
    void MoveBy(TVec2 offset);
    bool IsSliding() const { return m_slide.IsPlaying(); }

    /// Ends a slide where it was going.
    void Reset() override;
    /// Steps the slide, and nothing else.
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;

private:
    int m_tile;
    Core::Tweening::Animator m_slide;
};

} // namespace ZKT::SlidePuzzleMG

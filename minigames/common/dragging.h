#pragma once

#include "framework/display/displayobjectcontainer.h"

// What a piece's mouse handlers are made of. Points are in the coordinates of the stage.

namespace ZKT::MiniGames {

/// Whether the point lies on one of the piece's pictures, transparent pixels included.
inline bool IsHit(const Core::DisplayObject& piece, const TPoint& point)
{
    return piece.HitTestGlobalPoint(point, Core::kHitAnyPixel);
}

inline bool IsDragged(const Core::DisplayObjectContainer& piece)
{
    return Core::DisplayObjectContainer::GetDraggedContainer() == &piece;
}

/// Has the piece follow the pointer from where it was gripped, if the press hits it.
inline bool PickUp(Core::DisplayObjectContainer& piece, const TPoint& press, const TRect& bounds = {})
{
    if (!IsHit(piece, press)) {
        return false;
    }
    piece.StartDrag(/*lockCenter=*/false, bounds);
    return true;
}

/// Ends the drag, if it is this piece's.
inline bool PutDown(const Core::DisplayObjectContainer& piece)
{
    if (!IsDragged(piece)) {
        return false;
    }
    Core::DisplayObjectContainer::StopDrag();
    return true;
}

/// Ends the drag, if it is this piece's, with the piece back where it was taken from: the press that carried
/// it was cut off.
inline bool PutBack(const Core::DisplayObjectContainer& piece)
{
    if (!IsDragged(piece)) {
        return false;
    }
    Core::DisplayObjectContainer::CancelDrag();
    return true;
}

} // namespace ZKT::MiniGames

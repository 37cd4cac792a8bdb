#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::MathTriangleMG {

class MGMathTriangle;
class NumberPlaceholder;

/// A number that the player drags from place to place. Scripts know it as "DraggableNumber", with its
/// "number" and the pictures "normalTexture", "overTexture" and "dragTexture". Where the script puts it is
/// its home, to which it returns from a drop on no place.
class DraggableNumber : public Core::DisplayObjectContainer {
    TF50_CLASS(DraggableNumber, DisplayObjectContainer);

public:
    int GetNumber() const { return m_number; }
    /// Null until the number stands on a place.
    NumberPlaceholder* GetPlace() const;
    /// Stands on the place, which is left as it is.
    void MoveOnto(NumberPlaceholder& place);
    /// Goes back to where the script put it; whatever place it stood on still counts it.
    void GoHome();
    /// Goes home, and forgets its place.
    void LeavePlace();

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Goes home, and is dropped there if that is on a place.
    void Reset() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    /// The counter in hand goes back to the place it was taken from, or home.
    void OnMouseCancel() override;

private:
    void Show(const std::shared_ptr<TTexture>& texture);
    MGMathTriangle* GetGame() const;

    int m_number = 0;
    bool m_hovered = false;
    TVec2 m_home;
    Core::ObjectRef<NumberPlaceholder> m_place;
    std::shared_ptr<TTexture> m_normalTexture;
    std::shared_ptr<TTexture> m_overTexture;
    std::shared_ptr<TTexture> m_dragTexture;
    Core::ObjectRef<Core::Bitmap> m_picture;
};

} // namespace ZKT::MathTriangleMG

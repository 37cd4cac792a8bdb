#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::MathTriangleMG {

class DraggableNumber;

/// A place of the triangle, which holds one number at a time. Scripts know it as "NumberPlaceholder"; its
/// "startNumber" names the number that a new game puts on it.
class NumberPlaceholder : public Core::DisplayObjectContainer {
    TF50_CLASS(NumberPlaceholder, DisplayObjectContainer);

public:
    int GetStartNumber() const { return m_startNumber; }
    /// Null when the place is empty.
    DraggableNumber* GetCurrent() const;
    void SetCurrent(DraggableNumber* number);
    /// The number on the place, or 0.
    int GetHeldNumber() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Empties the place.
    void Reset() override;

private:
    int m_startNumber = 0;
    Core::ObjectRef<DraggableNumber> m_current;
};

} // namespace ZKT::MathTriangleMG

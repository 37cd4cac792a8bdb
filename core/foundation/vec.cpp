#include "core/foundation/vec.h"

#include <cmath>

namespace TF50 {

namespace {

template <class Vector>
Vector& ScaleToUnitLength(Vector& vector)
{
    const float length = vector.Length();
    if (length > 0.0f) {
        vector /= length;
    }
    return vector;
}

} // namespace

float TVec2::Length() const
{
    return std::sqrt(Dot(*this));
}

TVec2& TVec2::Normalize()
{
    return ScaleToUnitLength(*this);
}

float TVec3::Length() const
{
    return std::sqrt(Dot(*this));
}

TVec3& TVec3::Normalize()
{
    return ScaleToUnitLength(*this);
}

float TVec4::Length() const
{
    return std::sqrt(Dot(*this));
}

TVec4& TVec4::Normalize()
{
    return ScaleToUnitLength(*this);
}

} // namespace TF50

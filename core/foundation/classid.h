#pragma once

#include <memory>

namespace TF50 {

/// One per class. Its address is the class's id: unlike a function, the linker cannot fold two of them.
struct TClassToken {
    const char* name;
};

using TClassId = const TClassToken*;

/// The object as a T, or null when it is null or of another kind.
template <class T, class From>
T* KindCast(From* object)
{
    return object && object->IsKindOf(T::ClassId()) ? static_cast<T*>(object) : nullptr;
}

template <class T, class From>
const T* KindCast(const From* object)
{
    return object && object->IsKindOf(T::ClassId()) ? static_cast<const T*>(object) : nullptr;
}

template <class T, class From>
std::shared_ptr<T> KindCast(const std::shared_ptr<From>& object)
{
    return object && object->IsKindOf(T::ClassId()) ? std::static_pointer_cast<T>(object) : nullptr;
}

} // namespace TF50

// Each macro is the first line of a class body and leaves the access public.
// clang-format off

/// Gives the root of a class tree `ClassId`, `GetClassName`, `IsKindOf` and a second kind test by the name
/// `KindTest`. The second asks the virtual `IsKindOf`, so it answers for the most-derived class whichever
/// static type it is called through, and no subclass needs to repeat it.
#define TF50_IDENTITY_ROOT(Name, KindTest)                                                                    \
public:                                                                                                       \
    static ::TF50::TClassId ClassId() { static constexpr ::TF50::TClassToken kToken{#Name}; return &kToken; } \
    virtual const char* GetClassName() const { return ClassId()->name; }                                      \
    virtual bool IsKindOf(::TF50::TClassId classId) const { return classId == ClassId(); }                    \
    virtual bool KindTest(::TF50::TClassId classId) const { return IsKindOf(classId); }                       \
    static_assert(true)

/// The root of a tree of engine classes, whose second kind test is `IsKindOfClass`.
#define TF50_ROOT_CLASS(Name) TF50_IDENTITY_ROOT(Name, IsKindOfClass)

/// Gives a derived class an identity that begins a kind of its own: it does not answer to its bases' ids.
#define TF50_KIND_ROOT_CLASS(Name)                                                                            \
public:                                                                                                       \
    static ::TF50::TClassId ClassId() { static constexpr ::TF50::TClassToken kToken{#Name}; return &kToken; } \
    const char* GetClassName() const override { return ClassId()->name; }                                     \
    bool IsKindOf(::TF50::TClassId classId) const override { return classId == ClassId(); }                   \
    static_assert(true)

/// Gives a derived class its own identity.
#define TF50_CLASS(Name, Base)                                                                                \
public:                                                                                                       \
    static ::TF50::TClassId ClassId() { static constexpr ::TF50::TClassToken kToken{#Name}; return &kToken; } \
    const char* GetClassName() const override { return ClassId()->name; }                                     \
    bool IsKindOf(::TF50::TClassId classId) const override                                                    \
    {                                                                                                         \
        return classId == ClassId() || Base::IsKindOf(classId);                                               \
    }                                                                                                         \
    static_assert(true)

// clang-format on

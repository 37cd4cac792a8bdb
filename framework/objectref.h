#pragma once

#include "framework/object.h"

#include <compare>
#include <concepts>

namespace ZKT::Core {

/// A typed weak reference to a framework object: it reads as null once the object is gone. Keep one wherever
/// a pointer could outlive its object, and around any call that may destroy the caller:
///
///     const ObjectRef self(this);
///     RunCallback();
///     if (!self) { return; }
///
/// References order by creation of their objects, so they can key a map.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : m_id(object ? object->GetId() : kNoObjectId) {}
    ObjectRef(T& object) : m_id(object.GetId()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        ObjectRef(const ObjectRef<Derived>& other)
        : m_id(other.GetId())
    {
    }

    /// The object, or null. An object whose `T` part has already been destroyed counts as gone.
    T* Get() const
    {
        Object* const object = Object::FindById(m_id);
        return object && object->IsKindOf(T::ClassId()) ? static_cast<T*>(object) : nullptr;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId GetId() const { return m_id; }
    void Reset() { m_id = kNoObjectId; }

    bool operator==(const Object* object) const { return Get() == object; }
    bool operator==(const ObjectRef&) const = default;
    auto operator<=>(const ObjectRef&) const = default;

private:
    ObjectId m_id = kNoObjectId;
};

} // namespace ZKT::Core

#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace ZKT::Core {

/// A display object that is made before it has a place. The handle owns it until `PlaceIn` gives it a parent;
/// from then on it is a weak reference, and reads as null once the parent has destroyed the object.
template <class T>
class DisplayHandle {
public:
    DisplayHandle() = default;
    DisplayHandle(std::nullptr_t) {}
    template <std::derived_from<T> Derived>
    DisplayHandle(std::unique_ptr<Derived> object) : m_object(object.get()), m_unplaced(std::move(object))
    {
    }
    /// Refers to an object that has an owner already.
    DisplayHandle(T& object) : m_object(object) {}

    T* Get() const { return m_object.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Makes the object the container's top child, wherever it was before.
    void PlaceIn(DisplayObjectContainer& container)
    {
        if (m_unplaced) {
            container.AddChild(std::move(m_unplaced));
        } else if (T* const object = Get()) {
            container.Adopt(*object);
        }
    }

private:
    ObjectRef<T> m_object;
    std::unique_ptr<T> m_unplaced;
};

} // namespace ZKT::Core

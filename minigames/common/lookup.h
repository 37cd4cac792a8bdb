#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Core {
class BaseGameState;
}

namespace ZKT::MiniGames {

/// Logs a mistake in a level's description, once for each object and text however often it is met.
void ReportLevelFault(const Core::Object& where, const TString& problem);

/// The state on whose stage the object is, or null.
Core::BaseGameState* GetOwnerState(const Core::DisplayObject& object);

namespace Detail {
Core::Object* RequireOwner(const Core::DisplayObject& piece, TClassId kind);
Core::Object* RequireChild(const Core::DisplayObjectContainer* container, const TString& name, TClassId kind);
} // namespace Detail

/// The game on whose stage the piece is. Null, and reported, when that is no `Game`.
template <class Game>
Game* RequireOwner(const Core::DisplayObject& piece)
{
    return static_cast<Game*>(Detail::RequireOwner(piece, Game::ClassId()));
}

/// `FindChildByName` for an object that a level must have: null, and reported, when it is missing or no `T`.
/// Without a container it is just null, so look-ups can be chained.
template <class T = Core::DisplayObject>
T* RequireChild(const Core::DisplayObjectContainer* container, const TString& name)
{
    return static_cast<T*>(Detail::RequireChild(container, name, T::ClassId()));
}

/// Likewise for an object that a level may leave out.
template <class T = Core::DisplayObject>
T* FindChild(const Core::DisplayObjectContainer* container, const TString& name)
{
    return container ? container->FindChildByName<T>(name) : nullptr;
}

/// The objects of the list that still exist, in its order.
template <class T>
std::vector<T*> LiveObjects(const std::vector<Core::ObjectRef<T>>& references)
{
    std::vector<T*> objects;
    for (const auto& reference : references) {
        if (T* const object = reference.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

/// Shows or hides an object, given as a pointer or an `ObjectRef`, that may be missing.
template <class Reference>
void SetVisibleIfPresent(const Reference& object, bool visible)
{
    if (object) {
        object->SetVisible(visible);
    }
}

} // namespace ZKT::MiniGames

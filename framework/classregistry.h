#pragma once

#include "framework/object.h"

#include <span>

namespace ZKT::Core {

class DisplayObject;

/// Makes a default object of one class.
using Creator = std::unique_ptr<Object> (*)();

/// The creator of `T`.
template <class T>
std::unique_ptr<Object> Create()
{
    return std::make_unique<T>();
}

/// What the creator makes; null when there is no creator or its object is no `T`.
template <class T>
std::unique_ptr<T> CreateFromCreator(Creator creator)
{
    return creator ? ObjectCast<T>(creator()) : nullptr;
}

/// A button class is built by the script functions that build "ZktButton", which fill its looks.
enum class ClassRole { Plain, Button };

/// One row of a table of script classes: `{"ZktBitmap", Create<Bitmap>}`.
struct ScriptClass {
    const char* name;
    Creator creator;
    ClassRole role = ClassRole::Plain;
};

/// Lets scripts create the class: records its creator, replacing an earlier one, and defines the constructor
/// function of that name in the window script.
void RegisterClass(const TString& name, Creator creator, ClassRole role = ClassRole::Plain);
void RegisterClasses(std::span<const ScriptClass> classes);
void UnregisterClass(const TString& name);

/// Null for a name that is not registered.
Creator GetClassCreator(const TString& name);
std::unique_ptr<DisplayObject> CreateDisplayObjectByName(const TString& name);

} // namespace ZKT::Core

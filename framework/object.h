#pragma once

#include "core/foundation/classid.h"
#include "core/foundation/tstring.h"

#include <cstdint>
#include <memory>

namespace TF50 {
class TLuaTable;
class TWindowStyle;
} // namespace TF50

namespace ZKT {
// The engine's types are the vocabulary of every layer above it, and their prefix keeps them apart.
using namespace TF50;
} // namespace ZKT

// The framework's class trees call their second kind test `IsKindOfVirtual`; see classid.h.
// clang-format off
#define ZKT_ROOT_CLASS(Name) TF50_IDENTITY_ROOT(Name, IsKindOfVirtual)
// clang-format on

namespace ZKT::Core {

class Telegram;

/// Names one object for the life of the process. Ids grow with creation and are never given twice.
using ObjectId = int32_t;
inline constexpr ObjectId kNoObjectId = -1;

/// The root of the framework's classes: an identity by class and by id, a name, and the hooks through which
/// an object is configured, updated and messaged. Objects belong to the main thread.
class Object {
    ZKT_ROOT_CLASS(Object);

public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The live object with that id, or null. `ObjectRef` is the typed way to keep an id.
    static Object* FindById(ObjectId id);
    /// How many objects live now, states among them; what the leak tests count.
    static size_t CountLive();
    /// How many live now of that class, with its subclasses.
    static size_t CountLive(TClassId kind);

    ObjectId GetId() const { return m_id; }
    const TString& GetName() const { return m_name; }
    void SetName(const TString& name) { m_name = name; }
    /// The name of the script class that the object was created under.
    const TString& GetTypeName() const { return m_typeName; }

    /// Receives a telegram; true means that it was consumed.
    virtual bool HandleMessage(const Telegram& telegram);
    /// Reads the object's script table. A display object is already in its parent, but has no children yet.
    virtual void InitFromLua(const TWindowStyle& style);
    /// Gets the table once more, after all the children described in it have been built.
    virtual void PostChildrenInit(const TWindowStyle& style);
    virtual void Reset();
    /// One step of the game's time.
    virtual void Update();

protected:
    Object();

private:
    const ObjectId m_id;
    TString m_typeName;
    TString m_name;
};

/// The object as a `T`, or null when it is null or of another kind.
template <class T>
T* ObjectCast(Object* object)
{
    return KindCast<T>(object);
}

template <class T>
const T* ObjectCast(const Object* object)
{
    return KindCast<T>(object);
}

/// Passes ownership on as a `T`. An object of another kind is destroyed, and the result is null.
template <class T, class From>
std::unique_ptr<T> ObjectCast(std::unique_ptr<From> object)
{
    return std::unique_ptr<T>(ObjectCast<T>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
}

} // namespace ZKT::Core

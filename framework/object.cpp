#include "framework/object.h"

#include "core/script/windowstyle.h"

#include <algorithm>
#include <unordered_map>

namespace ZKT::Core {
namespace {

using ObjectIdMap = std::unordered_map<ObjectId, Object*>;

ObjectIdMap& LiveObjects()
{
    // Never destroyed, because objects that statics hold still sign out while the process exits.
    static union Immortal {
        ObjectIdMap map;
        Immortal() : map() {}
        ~Immortal() {} // NOLINT(modernize-use-equals-default): a union's defaulted one would be deleted
    } immortal;
    return immortal.map;
}

ObjectId g_nextId = 0;

} // namespace

Object::Object() : m_id(g_nextId++)
{
    LiveObjects().emplace(m_id, this);
}

Object::~Object()
{
    LiveObjects().erase(m_id);
}

Object* Object::FindById(ObjectId id)
{
    const auto found = LiveObjects().find(id);
    return found != LiveObjects().end() ? found->second : nullptr;
}

size_t Object::CountLive()
{
    return LiveObjects().size();
}

size_t Object::CountLive(TClassId kind)
{
    return static_cast<size_t>(
        std::ranges::count_if(LiveObjects(), [kind](const ObjectIdMap::value_type& entry) {
            return entry.second->IsKindOf(kind);
        }));
}

bool Object::HandleMessage(const Telegram&)
{
    return false;
}

void Object::InitFromLua(const TWindowStyle& style)
{
    m_typeName = style.GetString("typename");
    m_name = style.GetString("name");
}

void Object::PostChildrenInit(const TWindowStyle&) {}

void Object::Reset() {}

void Object::Update() {}

} // namespace ZKT::Core

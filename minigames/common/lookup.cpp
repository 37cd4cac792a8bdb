#include "minigames/common/lookup.h"

#include "core/foundation/log.h"
#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"

#include <set>
#include <utility>

namespace ZKT::MiniGames {

void ReportLevelFault(const Core::Object& where, const TString& problem)
{
    static std::set<std::pair<Core::ObjectId, TString>> reported;
    if (reported.emplace(where.GetId(), problem).second) {
        Log("ERROR: %s \"%s\": %s", where.GetClassName(), where.GetName(), problem);
    }
}

Core::BaseGameState* GetOwnerState(const Core::DisplayObject& object)
{
    const Core::Stage* const stage = object.GetStage();
    return stage ? stage->GetOwnerState() : nullptr;
}

Core::Object* Detail::RequireOwner(const Core::DisplayObject& piece, TClassId kind)
{
    Core::BaseGameState* const owner = GetOwnerState(piece);
    if (owner && owner->IsKindOf(kind)) {
        return owner;
    }
    ReportLevelFault(piece, TString::Format("it is not part of a %s", kind->name));
    return nullptr;
}

Core::Object* Detail::RequireChild(const Core::DisplayObjectContainer* container, const TString& name,
                                   TClassId kind)
{
    if (!container) {
        return nullptr;
    }
    Core::DisplayObject* const child = container->FindChildByName(name);
    if (child && child->IsKindOf(kind)) {
        return child;
    }
    ReportLevelFault(*container, TString::Format("it holds no %s named \"%s\"", kind->name, name));
    return nullptr;
}

} // namespace ZKT::MiniGames

#include "game/shell/rewardeditemregistry.h"

#include "core/foundation/files/filesystem.h"
#include "core/script/script.h"

namespace ZKT::Nuvra {

RewardedItemRegistry::RewardedItemRegistry(const TString& scriptFile)
{
    if (!FileExists(scriptFile)) {
        return;
    }
    TScript script;
    script.Bind("RegisterImmediatelyRewardedItem", [this](const TString& name) {
        if (!name.IsEmpty()) {
            m_names.insert(name);
        }
    });
    script.RunScript(scriptFile);
}

} // namespace ZKT::Nuvra

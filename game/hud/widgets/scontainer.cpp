#include "game/hud/widgets/scontainer.h"

#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra {

void SContainer::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    for (const TLuaTable& entry : style.GetTableOrEmpty("conditions").Tables()) {
        m_conditions.emplace(entry.GetString("name"), entry.GetBool("value", true));
    }
    m_conditionedElement = FindChildByName(kConditionedElement);
    m_allRequired = style.GetBool("allRequired", true);
    m_addToCallToActionsList = style.GetBool("AddToCallToActionsList", true);
    CheckConditions();
}

void SContainer::CheckConditions()
{
    if (m_conditions.empty()) {
        return;
    }
    const auto holds = [](const auto& entry) {
        const auto& [name, wanted] = entry;
        return name.IsEmpty() || NuvraGame::Instance()->GetCondition(name) == wanted;
    };
    SetConditionedVisible(m_allRequired ? std::ranges::all_of(m_conditions, holds)
                                        : std::ranges::any_of(m_conditions, holds));
}

void SContainer::SetConditionedVisible(bool visible)
{
    if (m_conditionedElement) {
        m_conditionedElement->SetVisible(visible);
    }
}

} // namespace ZKT::Nuvra

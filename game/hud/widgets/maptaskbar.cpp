#include "game/hud/widgets/maptaskbar.h"

#include "core/script/windowstyle.h"
#include "game/hud/widgets/scontainer.h"

namespace ZKT::Nuvra {

namespace {

constexpr float kDefaultOffset = 20;

} // namespace

void MapTaskBar::PostChildrenInit(const TWindowStyle& style)
{
    const float offset = style.GetFloat("offset", kDefaultOffset);
    float x = 0;
    for (auto* const entry : GetChildrenOfKind<DisplayObjectContainer>()) {
        const DisplayObject* const element = entry->FindChildByName(SContainer::kConditionedElement);
        if (element && element->IsVisible()) {
            entry->SetPosition(x, 0);
            x += offset;
        }
    }
}

} // namespace ZKT::Nuvra

#include "game/scenes/hudhover.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/display/text.h"

#include <algorithm>

namespace ZKT::Nuvra {
namespace {

constexpr TVec2 kLabelOffset{-20, -20};

TString GetDisplayName(const TString& name)
{
    const TStringTable& strings = TPlatform::Instance()->GetStringTable();
    const TString label = "object_" + name;
    return strings.Contains(label) ? strings.GetString(label) : name;
}

} // namespace

void HudHover::Add(Core::DisplayObject& item)
{
    const auto hasSameName = [&](const auto& listed) {
        return listed && listed->GetName() == item.GetName();
    };
    if (item.IsVisible() && std::ranges::none_of(m_items, hasSameName)) {
        Append(item);
    }
}

void HudHover::Append(Core::DisplayObject& item)
{
    m_items.emplace_back(item);
}

const Core::DisplayObject* HudHover::FindHoveredItem(const TPoint& mouse) const
{
    const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [&](const auto& item) {
        return item && item->IsVisibleInHierarchy() && item->GetConcatenatedAlpha() > 0 &&
               item->HitTestGlobalPoint(mouse, Core::kHitAnyPixel);
    });
    return found == m_items.rend() ? nullptr : found->Get();
}

void HudHover::Update(Core::Text& label, const Core::DisplayObject& statusBar, const TPoint& mouse)
{
    Core::DisplayObjectContainer& holder = *label.GetParent();
    const TVec2 point = ToVec2(mouse);
    holder.SetPosition((holder.GetParent() ? holder.GetParent()->GlobalToLocal(point) : point) +
                       kLabelOffset);

    const bool overBar = statusBar.HitTestGlobalPoint(mouse, Core::kHitAnyPixel);
    const Core::DisplayObject* const item = overBar ? FindHoveredItem(mouse) : nullptr;
    if (!item) {
        label.SetVisible(false);
        m_shownName = {};
    } else if (item->GetName() != m_shownName) {
        m_shownName = item->GetName();
        label.SetLabel(GetDisplayName(m_shownName));
        // Taking an item into the hand hides the holder.
        holder.SetVisible(true);
        label.SetVisible(true);
    }
}

} // namespace ZKT::Nuvra

#include "game/scenes/hudhover.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/render/text/textgraphic.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/display/text.h"
#include "game/hud/nameplate.h"

#include <algorithm>
#include <memory>

namespace ZKT::Nuvra {
namespace {

constexpr TVec2 kLabelOffset{-20, -20};
// Room on the plate to either side of the name, and between the plate and the item below it.
constexpr int kPlatePadding = 10;
constexpr int kPlateGap = 4;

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
    NamePlate& plate = PlateIn(holder);

    const bool overBar = statusBar.HitTestGlobalPoint(mouse, Core::kHitAnyPixel);
    const Core::DisplayObject* const item = overBar ? FindHoveredItem(mouse) : nullptr;
    if (!item) {
        Hide(label);
        return;
    }
    if (item->GetName() != m_shownName) {
        m_shownName = item->GetName();
        label.SetLabel(GetDisplayName(m_shownName));
        // Taking an item into the hand hides the holder.
        holder.SetVisible(true);
        label.SetVisible(true);
        plate.SetVisible(true);
    }
    PlaceAbove(*item, label, plate);
}

void HudHover::Hide(Core::Text& label)
{
    label.SetVisible(false);
    if (m_plate) {
        m_plate->SetVisible(false);
    }
    m_shownName = {};
}

NamePlate& HudHover::PlateIn(Core::DisplayObjectContainer& holder)
{
    if (!m_plate || m_plate->GetParent() != &holder) {
        auto& plate = holder.AddChildAt(std::make_unique<NamePlate>(), 0);
        plate.SetVisible(false);
        m_plate = plate;
    }
    return *m_plate;
}

void HudHover::PlaceAbove(const Core::DisplayObject& item, Core::Text& label, NamePlate& plate) const
{
    const TRect text = label.GetTextGraphic().GetBounds();
    plate.SetWidth(text.Width() + 2 * (kPlatePadding + NamePlate::kInset.x));
    const TRect below = item.GetGlobalBounds();
    const TPoint corner{below.Centre().x - plate.GetWidth() / 2,
                        below.top - kPlateGap - NamePlate::kPlateHeight - NamePlate::kInset.y};
    const Core::DisplayObjectContainer& holder = *label.GetParent();
    plate.SetPosition(holder.GlobalToLocal(ToVec2(corner)));

    const TPoint textCorner{corner.x + (plate.GetWidth() - text.Width()) / 2 - text.left -
                                Core::Text::kMargin,
                            corner.y + NamePlate::kInset.y + (NamePlate::kPlateHeight - text.Height()) / 2 -
                                text.top - Core::Text::kMargin};
    label.SetPosition(holder.GlobalToLocal(ToVec2(textCorner)));
}

} // namespace ZKT::Nuvra

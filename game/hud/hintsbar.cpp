#include "game/hud/hintsbar.h"

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "game/hud/hint.h"

#include <algorithm>

namespace ZKT::Nuvra {

void HintsBar::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_image = TTexture::Get(style.GetString("image"));
    m_rollOverImage = TTexture::Get(style.GetString("rollOverImage"));
    m_picture = AddChild(Core::Bitmap::CreateFromTopLeft(m_image));
    for (const TLuaTable& description : style.GetTableOrEmpty("hints").Tables()) {
        EmplaceChild<Hint>().InitFromLua(description);
    }
}

std::vector<Hint*> HintsBar::GetHints() const
{
    return GetChildrenOfKind<Hint>();
}

void HintsBar::SetClock(const std::shared_ptr<TClock>& clock)
{
    for (Hint* const bottle : GetHints()) {
        bottle->SetClock(clock);
    }
}

void HintsBar::ResetHints()
{
    std::ranges::for_each(GetHints(), &Hint::Break);
}

void HintsBar::RefreshHintsTime()
{
    std::ranges::for_each(GetHints(), &Hint::RefreshFillTime);
}

Hint* HintsBar::FindFullBottleAt(const TPoint& point) const
{
    Hint* topMost = nullptr;
    for (Hint* const bottle : GetHints()) {
        if (bottle->IsReady() && bottle->HitTestGlobalPoint(point, Core::kHitAnyPixel)) {
            topMost = bottle;
        }
    }
    return topMost;
}

bool HintsBar::OnMouseDown(const TPoint& point)
{
    Hint* const bottle = FindFullBottleAt(point);
    if (!bottle) {
        return false;
    }
    if (!m_canUse.Invoke()) {
        m_refused.Invoke();
        return false;
    }
    Spend(*bottle);
    m_hintUsed.Invoke();
    return true;
}

void HintsBar::Spend(Hint& bottle)
{
    bottle.Spend();
    const std::vector<Hint*> bottles = GetHints();
    if (std::ranges::none_of(bottles, &Hint::IsReady)) {
        std::ranges::for_each(bottles, &Hint::FillStep);
    }
}

bool HintsBar::OnMouseMove(const TPoint& point)
{
    const auto& image = FindFullBottleAt(point) ? m_rollOverImage : m_image;
    if (m_picture && m_picture->GetImage() != image) {
        m_picture->SetImage(image);
    }
    return false;
}

} // namespace ZKT::Nuvra

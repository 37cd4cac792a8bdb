#include "game/hud/sympathy/sympathybar.h"

#include "core/foundation/animtask.h"
#include "core/foundation/platform.h"
#include "core/foundation/tasklist.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/objectref.h"
#include "game/hud/sympathy/sympathybarmanager.h"

namespace ZKT::Nuvra {

namespace {

constexpr int kDefaultShowTimeMs = 5000;

} // namespace

/// Hides the bar when its time is over.
class SympathyBar::SympathyBarTimer : public TAnimTask {
public:
    explicit SympathyBarTimer(SympathyBar& bar) : m_bar(bar) { ClearWait(); }

    bool Animate() override
    {
        if (m_bar.IsVisible()) {
            m_bar.SetVisible(false);
            ClearWait();
            m_bar.Hidden().Invoke(m_bar);
        }
        return true;
    }

private:
    SympathyBar& m_bar;
};

void SympathyBarItemsList::PostChildrenInit(const TWindowStyle&)
{
    SetVisible(false);
}

SympathyBar::SympathyBar()
    : m_timer(TPlatform::Instance()->GetTaskList().Emplace<SympathyBarTimer>(*this)),
      m_showTimeMs(kDefaultShowTimeMs)
{
    SetVisible(false);
}

SympathyBar::~SympathyBar() = default;

void SympathyBar::PostChildrenInit(const TWindowStyle& style)
{
    m_showTimeMs = style.GetInt("showTime", kDefaultShowTimeMs);
    SetLevel(0, 0);
}

void SympathyBar::SetLevel(int level, int taskCount)
{
    auto* const fill = FindChildByName<Core::Bitmap>("bar");
    if (!fill) {
        return;
    }
    fill->SetVisible(taskCount != 0);
    fill->GetDrawInfo().Set(DrawFlag::SourceRect);
    if (const auto image = fill->GetImage(); image && taskCount != 0) {
        fill->GetDrawInfo().sourceRect = {0, 0, image->GetWidth() * level / taskCount, image->GetHeight()};
    }
}

void SympathyBar::ShowBriefly()
{
    SetVisible(true);
    m_timer->SetPeriod(m_showTimeMs);
}

bool SympathyBar::OnMouseMove(const TPoint& point)
{
    const bool over = HitTestGlobalPoint(point, Core::kHitAnyPixel);
    m_hovered = over || m_stickyHover;
    m_stickyHover = m_stickyHover && !over;
    return false;
}

void SympathyBar::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    if (!self) {
        return;
    }
    if (m_hovered && !m_open) {
        Open();
    } else if (!m_hovered && m_open) {
        if (SympathyBarItemsList* const tasks = GetTaskList(); tasks && tasks->IsVisible()) {
            SetOpen(*tasks, false);
        }
    }
}

void SympathyBar::Open()
{
    if (SympathyBarItemsList* const tasks = GetTaskList(); IsEnabled() && tasks && !tasks->IsVisible()) {
        SetOpen(*tasks, true);
        SetEnabled(false);
    }
    m_stickyHover = true;
}

void SympathyBar::SetOpen(SympathyBarItemsList& taskList, bool open)
{
    m_open = open;
    taskList.SetVisible(open);
    if (auto* const manager = Core::ObjectCast<SympathyBarManager>(GetParent())) {
        manager->RequestRelayout();
    }
}

SympathyBarItemsList* SympathyBar::GetTaskList() const
{
    const auto lists = GetChildrenOfKind<SympathyBarItemsList>();
    return lists.empty() ? nullptr : lists.back();
}

} // namespace ZKT::Nuvra

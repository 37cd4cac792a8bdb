#include "game/hud/multiitems/partsitem.h"

#include "core/foundation/animtask.h"
#include "core/foundation/platform.h"
#include "core/foundation/tasklist.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/tweening/animator.h"
#include "game/hud/clocks/timeunits.h"
#include "game/hud/multiitems/nuvrapartspanel.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr const char* kFolder = "level/common/parts/";
constexpr float kBackgroundAlpha = 0.5f;

/// The script's tables, in the order of `PartsItem::Motion`.
constexpr const char* kMotionTables[] = {"hudPartsPanelOpenAnimation", "hudPartsPanelCloseAnimation",
                                         "hudPartsFadeInAnimation", "hudPartsFadeOutAnimation"};

Core::Bitmap& AddPicture(Core::DisplayObjectContainer& parent, const TString& image, const TVec2& position)
{
    auto& picture = parent.EmplaceChild<Core::Bitmap>(NuvraGame::Instance()->GetTexture(image));
    picture.SetPosition(position);
    return picture;
}

void SetVisibleIfPresent(Core::DisplayObject* object, bool visible)
{
    if (object) {
        object->SetVisible(visible);
    }
}

} // namespace

/// Ticks a found part off after a delay, in which its picture is flying to the slot.
class PartsItem::MultiItemTimer : public TAnimTask {
public:
    explicit MultiItemTimer(PartsItem& item) : m_item(item) { ClearWait(); }

    /// The part that was waiting is ticked off at once.
    void Await(int part, uint32_t delayMs)
    {
        Animate();
        m_pendingPart = part;
        SetPeriod(delayMs);
    }

    bool Animate() override
    {
        if (const auto part = std::exchange(m_pendingPart, std::nullopt)) {
            m_item.ShowPartCheck(*part);
        }
        ClearWait();
        return true;
    }

private:
    PartsItem& m_item;
    std::optional<int> m_pendingPart;
};

PartsItem::PartsItem(const TString& name, States::Scene* scene)
    : MultiItem(name, scene),
      m_checkTimer(TPlatform::Instance()->GetTaskList().Emplace<MultiItemTimer>(*this))
{
    LoadDisplay("scripts/partsitemdisplay.lua");
    ShowInitialState();
}

PartsItem::~PartsItem() = default;

void PartsItem::PostChildrenInit(const TWindowStyle& style)
{
    MultiItem::PostChildrenInit(style);
    m_checkDelayMs = Truncate<uint32_t>(style.GetNumber("time") * kMsPerSecond);
    const auto positions = style.GetTable(TString::Format("partPos%d", GetRequiredParts()));
    ReadPartPositions(positions ? *positions : style.GetTableOrEmpty("partPos"));

    m_slider = FindChildByName<DisplayObjectContainer>("partSlider");
    m_container = FindChildByName<DisplayObjectContainer>("partContainer");
    m_background = FindChildByName("partBackground");
    if (m_container) {
        m_container->SetName(GetName());
    }
    SetVisibleIfPresent(m_slider.Get(), false);
    SetVisibleIfPresent(m_container.Get(), false);
    SetVisibleIfPresent(m_background.Get(), false);
}

void PartsItem::ShowInitialState()
{
    if (IsOwnedOrUsed()) {
        PartsItem::OnCompleted();
    } else if (m_container) {
        AddPicture(*m_container, kFolder + GetName() + "_on", GetMainImagePosition());
    }
}

TString PartsItem::GetMissingPartImage(int part) const
{
    return kFolder + GetPartConditionName(part) + "_on";
}

void PartsItem::OnPartAdded(int part)
{
    if (IsPartFound(part)) {
        OnPartFound(part);
    } else {
        ShowInSlot(GetMissingPartImage(part), part, GetPartConditionName(part));
    }
}

void PartsItem::OnPartFound(int part)
{
    ShowInSlot(kFolder + GetPartConditionName(part) + "_off", part);
    m_checkTimer->Await(part, m_checkDelayMs);
}

void PartsItem::ShowPartCheck(int part)
{
    ShowInSlot("level/common/ui/12_img_cheks_mini", part);
}

void PartsItem::ShowInSlot(const TString& image, int part, const TString& name)
{
    if (m_slider) {
        AddPicture(*m_slider, image, GetPartPosition(part)).SetName(name);
    }
}

void PartsItem::OnCompleted()
{
    AddPicture(*this, kFolder + GetName() + "_off", GetMainImagePosition());
    AddPicture(*this, "level/common/ui/img_cheks", GetMainImagePosition());
    ShowParts(false);
    if (auto* const panel = Core::ObjectCast<Panels::NuvraPartsPanel>(GetParent())) {
        panel->SelectFirstPending(true);
    }
}

void PartsItem::ShowParts(bool open)
{
    if (m_slider) {
        m_slider->SetScale(1, m_slider->GetScale().y);
    }
    if (m_background) {
        m_background->SetAlpha(kBackgroundAlpha);
    }
    if (open == m_open) {
        return;
    }
    m_open = open;
    Play(open ? kOpen : kClose, m_background.Get());
    Play(open ? kFadeIn : kFadeOut, m_slider.Get());
    if (m_container) {
        SetVisibleIfPresent(m_container->FindChildByName("selected"), open);
        SetVisibleIfPresent(m_container->FindChildByName("unselected"), !open);
    }
}

void PartsItem::Play(Motion motion, DisplayObject* target)
{
    const TScript* const script = GetWindowScript();
    if (!target || !script) {
        return;
    }
    auto& animator = m_animators[motion];
    if (!animator) {
        const TLuaTable table = script->GetGlobals().GetTableOrEmpty(kMotionTables[motion]);
        animator = std::make_unique<Core::Tweening::Animator>(table, *target);
    }
    animator->PlayFromStart();
}

float PartsItem::GetSlotWidth() const
{
    return m_container ? static_cast<float>(m_container->GetBounds(TDrawInfo()).Width()) : 0;
}

void PartsItem::Update()
{
    MultiItem::Update();
    for (const auto& animator : m_animators) {
        if (animator) {
            animator->Update();
        }
    }
}

void PartsItem::SetVisible(bool visible)
{
    MultiItem::SetVisible(visible);
    SetVisibleIfPresent(m_container.Get(), visible);
}

bool PartsItem::OnMouseDown(const TPoint& point)
{
    if (!TakesInput() || IsOwnedOrUsed() || !m_container ||
        !m_container->HitTestGlobalPoint(point, Core::kHitAnyPixel)) {
        return false;
    }
    if (auto* const panel = Core::ObjectCast<Panels::NuvraPartsPanel>(GetParent())) {
        panel->Select(this);
    }
    return true;
}

} // namespace ZKT::Nuvra

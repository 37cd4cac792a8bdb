#include "framework/display/displayobject.h"

#include "core/script/windowstyle.h"
#include "framework/display/geometry.h"
#include "framework/display/stage.h"
#include "framework/tweening/animator.h"
#include "framework/tweening/functionease.h"

namespace ZKT::Core {
namespace {

constexpr int kFadeUpdates = 8;

void ReadTransform(const TLuaTable& table, TMat3& transform)
{
    transform.SetTranslation({table.GetFloat("x"), table.GetFloat("y")});
    transform.Scale(table.GetFloat("scaleX", 1), table.GetFloat("scaleY", 1));
    if (const float rotation = table.GetFloat("rotation"); rotation != 0) {
        transform.Rotate(ToRadians(rotation));
    } else {
        SkewMatrix(transform, table.GetFloat("skewX"), table.GetFloat("skewY"));
    }
}

/// An animator that takes the object between two fractions of its present alpha.
std::unique_ptr<Tweening::Animator> CreateFade(DisplayObject& object, float from, float to)
{
    using namespace Tweening;
    AnimatorTimeline timeline;
    timeline.SetValue(0, AnimationChannel::Alpha, from);
    timeline.SetValue(kFadeUpdates, AnimationChannel::Alpha, to);
    timeline.KeyframeAt(0)->AddTween(std::make_unique<FunctionEase>(FindEase("Sine", "easeOut")));
    return std::make_unique<Animator>(std::move(timeline), object);
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::InitFromLua(const TWindowStyle& style)
{
    Object::InitFromLua(style);
    if (const auto transform = style.GetTable("transformMatrix")) {
        ReadTransform(*transform, m_drawInfo.transform);
    }
    m_drawInfo.blendMode =
        static_cast<BlendMode>(style.GetInt("blendMode", static_cast<int>(BlendMode::Inherit)));
    m_drawInfo.tint = style.GetColor("tint", TColor());
    m_drawInfo.alpha = style.GetFloat("alpha", 1);
    m_zLayer = style.GetInt("zLayer", -1);
    m_visible = style.GetBool("visible", true);
    m_hintName = style.GetString("hintName");

    const auto animation = style.GetTable("animation");
    if (animation && m_parent) {
        m_parent->OnChildAnimationRead(*this, *animation);
    }
}

void DisplayObject::Update()
{
    Object::Update();
    if (m_fadeOutAnimator) {
        m_fadeOutAnimator->Update();
    }
    if (m_fadeInAnimator) {
        m_fadeInAnimator->Update();
    }
}

TRect DisplayObject::GetBounds(const TDrawInfo&) const
{
    return {};
}

TRect DisplayObject::GetVisibleBounds(const TDrawInfo&) const
{
    return {};
}

bool DisplayObject::HitTestObject(const DisplayObject&) const
{
    return false;
}

bool DisplayObject::HitTestPoint(const TPoint&, const TDrawInfo&, int) const
{
    return false;
}

TRect DisplayObject::GetGlobalBounds() const
{
    return GetBounds(GetParentDrawInfo());
}

bool DisplayObject::HitTestGlobalPoint(const TPoint& point, int alphaThreshold) const
{
    return HitTestPoint(point, GetParentDrawInfo(), alphaThreshold);
}

Stage* DisplayObject::GetStage() const
{
    // A stage is not part of the objects on it, so their constness does not extend to it.
    return m_parent ? m_parent->GetStage() : ObjectCast<Stage>(const_cast<DisplayObject*>(this));
}

DisplayObject* DisplayObject::GetTopLevelObject()
{
    if (!m_parent) {
        return ObjectCast<Stage>(this);
    }
    return ObjectCast<Stage>(m_parent) ? this : m_parent->GetTopLevelObject();
}

std::unique_ptr<DisplayObject> DisplayObject::RemoveFromParent()
{
    return m_parent ? m_parent->RemoveChild(*this) : nullptr;
}

TDrawInfo DisplayObject::GetConcatenatedDrawInfo(bool withTint) const
{
    return m_parent ? CombineDrawInfo(m_drawInfo, m_parent->GetConcatenatedDrawInfo(withTint), withTint)
                    : m_drawInfo;
}

TDrawInfo DisplayObject::GetParentDrawInfo() const
{
    return m_parent ? m_parent->GetConcatenatedDrawInfo() : TDrawInfo();
}

float DisplayObject::GetConcatenatedAlpha() const
{
    return m_parent ? m_drawInfo.alpha * m_parent->GetConcatenatedAlpha() : m_drawInfo.alpha;
}

void DisplayObject::SetPosition(float x, float y)
{
    m_drawInfo.transform.SetTranslation({x, y});
}

TVec2 DisplayObject::GetPosition() const
{
    return m_drawInfo.transform.GetTranslation();
}

TVec2 DisplayObject::GetGlobalPosition() const
{
    return GetConcatenatedDrawInfo().transform.GetTranslation();
}

void DisplayObject::SetScale(float x, float y)
{
    SetMatrixScale(m_drawInfo.transform, {x, y});
}

TVec2 DisplayObject::GetScale() const
{
    return GetMatrixScale(m_drawInfo.transform);
}

void DisplayObject::SetRotation(float degrees)
{
    SetMatrixRotation(m_drawInfo.transform, degrees);
}

float DisplayObject::GetRotation() const
{
    return GetMatrixRotation(m_drawInfo.transform);
}

void DisplayObject::SetOrigin(const TVec2& origin)
{
    m_drawInfo.Set(DrawFlag::FromOrigin);
    m_drawInfo.origin = origin;
}

TVec2 DisplayObject::LocalToGlobal(const TVec2& point) const
{
    return GetConcatenatedDrawInfo().transform.Transform(point);
}

TVec2 DisplayObject::GlobalToLocal(const TVec2& point) const
{
    return InvertAffineMatrix(GetConcatenatedDrawInfo().transform).Transform(point);
}

TVec2 DisplayObject::GetLocalMousePosition() const
{
    return GlobalToLocal(Stage::GetLastMousePosition());
}

void DisplayObject::SetVisible(bool visible)
{
    m_visible = visible;
}

bool DisplayObject::IsVisible() const
{
    return m_visible;
}

bool DisplayObject::IsVisibleInHierarchy() const
{
    return m_visible && (!m_parent || m_parent->IsVisibleInHierarchy());
}

void DisplayObject::FadeOut()
{
    // A fade takes the present alpha as the full one, so an unfinished fade first gives that back.
    if (m_fadeOutAnimator && m_fadeOutAnimator->IsPlaying()) {
        m_fadeOutAnimator->StopAndRewind();
    }
    m_fadeOutAnimator = CreateFade(*this, 1, 0);
    m_fadeOutAnimator->OnFinish([this] {
        SetAlpha(1);
        SetVisible(false);
    });
    m_fadeOutAnimator->PlayFromStart();
}

void DisplayObject::FadeIn()
{
    // An unfinished fade-in is ended, not rewound: rewinding would leave the object at alpha 0, which the new
    // fade would then take as the full alpha.
    if (m_fadeInAnimator && m_fadeInAnimator->IsPlaying()) {
        m_fadeInAnimator->Stop();
    }
    m_fadeInAnimator = CreateFade(*this, 0, 1);
    m_fadeInAnimator->PlayFromStart();
}

bool DisplayObject::IsFadingIn() const
{
    return m_fadeInAnimator && m_fadeInAnimator->IsPlaying();
}

bool DisplayObject::IsFadingOut() const
{
    return m_fadeOutAnimator && m_fadeOutAnimator->IsPlaying();
}

int DisplayObject::GetSortKey() const
{
    return m_zLayer >= 0 ? m_zLayer : Truncate(GetPosition().y);
}

TString DisplayObject::GetHintName() const
{
    return m_hintName;
}

void DisplayObject::PlayAnimation(const TString&, int) {}

void DisplayObject::OnAddedToParent() {}

void DisplayObject::OnRemovedFromParent() {}

void DisplayObject::OnAddedToStage(Stage&) {}

void DisplayObject::OnRemovedFromStage(Stage&) {}

void DisplayObject::OnActivate() {}

void DisplayObject::OnDeactivate() {}

} // namespace ZKT::Core

#include "framework/display/widgets/slider.h"

#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr int kDefaultLength = 260;
constexpr float kDefaultOffset = -28;
/// How far the middle piece sticks out at an end of the rail that has no cap.
constexpr int kUncappedOverhang = 30;

std::shared_ptr<TTexture> ReadImage(const TWindowStyle& style, const char* key)
{
    const TString name = style.GetString(key);
    return name.IsEmpty() ? nullptr : TTexture::Get(name);
}

int ImageHeight(const Bitmap& bitmap, int fallback = 0)
{
    const auto image = bitmap.GetImage();
    return image ? image->GetHeight() : fallback;
}

} // namespace

Slider::Action Slider::LuaAction(const TLuaFunction& function)
{
    if (!function) {
        return nullptr;
    }
    return [function](Slider&) { RunScriptCallback(function); };
}

Slider::Slider()
{
    for (Bitmap* const piece : {&m_railTop, &m_railMid, &m_railBottom, &m_thumb}) {
        piece->SetOrigin({});
    }
}

void Slider::SetValue(float value)
{
    // Not std::clamp, which would let a NaN through.
    m_value = value > 0 ? std::min(value, 1.0f) : 0;
    LayOut();
}

void Slider::SetSize(int width, int height)
{
    m_width = width;
    m_length = std::max(height, ImageHeight(m_railTop) + ImageHeight(m_railBottom));
    LayOut();
}

void Slider::SetRailImages(std::shared_ptr<TTexture> top, std::shared_ptr<TTexture> middle,
                           std::shared_ptr<TTexture> bottom)
{
    m_railTop.SetImage(std::move(top));
    m_railMid.SetImage(std::move(middle));
    m_railBottom.SetImage(std::move(bottom));
    LayOut();
}

void Slider::SetThumbImages(std::shared_ptr<TTexture> image, std::shared_ptr<TTexture> rollImage)
{
    m_thumbImage = std::move(image);
    m_thumbRollImage = std::move(rollImage);
    m_thumb.SetImage(m_thumbImage);
    m_thumbOver = false;
    LayOut();
}

void Slider::SetOffset(float offset)
{
    m_offset = offset;
    LayOut();
}

void Slider::LayOut()
{
    const int top = ImageHeight(m_railTop, -kUncappedOverhang);
    const int bottom = ImageHeight(m_railBottom, -kUncappedOverhang);
    const float span = std::max(static_cast<float>(m_length) - static_cast<float>(top + bottom), 0.0f);
    if (const int middle = ImageHeight(m_railMid); middle > 0) {
        m_railMid.GetDrawInfo().transform = TMat3::Scaling(1, span / static_cast<float>(middle));
    }
    m_railMid.SetPosition(0, static_cast<float>(top));
    m_railBottom.SetPosition(0, static_cast<float>(top) + span);
    m_thumb.SetPosition(m_offset, static_cast<float>(m_length - ImageHeight(m_thumb)) * m_value);
}

void Slider::InitFromLua(const TWindowStyle& style)
{
    SetRailImages(ReadImage(style, "railtop"), ReadImage(style, "railmid"), ReadImage(style, "railbot"));
    SetThumbImages(ReadImage(style, "sliderimage"), ReadImage(style, "sliderrollimage"));
    SetSize(style.GetInt("w"), style.GetInt("h", kDefaultLength));
    SetOffset(style.GetFloat("offset", kDefaultOffset));
    SetValue(style.GetFloat("value"));
    m_sound = style.GetString("sound");
    InteractiveObject::InitFromLua(style);
    SetChangeAction(LuaAction(style.GetFunction("changeCommand")));
}

void Slider::Update()
{
    InteractiveObject::Update();
    if (!m_dragging) {
        return;
    }
    SetValue(m_length > 0 ? GetLocalMousePosition().y / static_cast<float>(m_length) : 0);
    // A copy, since the action may replace itself or destroy the slider.
    if (const Action action = m_changeAction) {
        action(*this);
    }
}

void Slider::Draw(const TDrawInfo& parentInfo)
{
    if (!IsDrawn()) {
        return;
    }
    const TDrawInfo info = CombineDrawInfo(GetDrawInfo(), parentInfo, true);
    for (Bitmap* const piece : {&m_railTop, &m_railMid, &m_railBottom, &m_thumb}) {
        piece->Draw(info);
    }
}

bool Slider::OnMouseMove(const TPoint& point)
{
    if (m_dragging) {
        return true;
    }
    SetThumbOver(m_thumb.HitTestPoint(point, GetConcatenatedDrawInfo(), kHitAnyPixel));
    return m_thumbOver;
}

void Slider::SetThumbOver(bool over)
{
    if (std::exchange(m_thumbOver, over) != over) {
        m_thumb.SetImage(over && m_thumbRollImage ? m_thumbRollImage : m_thumbImage);
    }
}

bool Slider::OnMouseDown(const TPoint&)
{
    if (!m_thumbOver) {
        return false;
    }
    m_dragging = true;
    if (Stage* const stage = GetStage()) {
        stage->AddCapture(*this);
    }
    return true;
}

bool Slider::OnMouseUp(const TPoint&)
{
    if (Stage* const stage = GetStage()) {
        stage->RemoveCapture(*this);
    }
    if (std::exchange(m_dragging, false) && !m_sound.IsEmpty()) {
        m_soundHandler.Play(m_sound, false, true);
    }
    return false;
}

void Slider::OnCaptureLost()
{
    m_dragging = false;
    SetThumbOver(false);
}

void Slider::OnRemovedFromStage(Stage&)
{
    OnCaptureLost();
}

} // namespace ZKT::Core

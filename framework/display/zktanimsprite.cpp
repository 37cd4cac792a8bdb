#include "framework/display/zktanimsprite.h"

#include "core/anim/animatedsprite.h"
#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/binding.h"

namespace ZKT::Core {
namespace {

constexpr const char* kTimeline = "main";

/// From `low` up to `high` - 1.
int64_t RandomBelow(int low, int high)
{
    const int64_t range = int64_t{high} - low;
    return range > 0 ? low + TPlatform::Instance()->GetRandom().Next() % range : low;
}

/// What each frame change of a fade adds to the alpha. A fade without length is over at the first one.
float FadeStep(float length)
{
    return length != 0 ? 1 / length : 1;
}

} // namespace

std::shared_ptr<ZktAnimSprite> ZktAnimSprite::Create()
{
    return std::make_shared<ZktAnimSprite>();
}

ZktAnimSprite::ZktAnimSprite() = default;

ZktAnimSprite::~ZktAnimSprite() = default;

void ZktAnimSprite::SetTexture(std::shared_ptr<TTexture> texture)
{
    m_frames = KindCast<TAnimatedTexture>(texture);
    ZktSprite::SetTexture(std::move(texture));
}

void ZktAnimSprite::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = std::move(clock);
    if (m_sprite && m_clock) {
        m_sprite->SetClock(m_clock);
    }
}

void ZktAnimSprite::Load(const TString&)
{
    if (!m_frames) {
        return;
    }
    m_sprite = TAnimatedSprite::Create();
    m_sprite->SetClock(m_clock);
    m_sprite->SetImage(m_frames);
    m_sprite->PlayAnimation(kTimeline);
}

bool ZktAnimSprite::IsPlaying() const
{
    return m_sprite && m_sprite->IsAnimating(0);
}

void ZktAnimSprite::Stop()
{
    if (m_sprite) {
        m_sprite->Stop();
    }
}

int ZktAnimSprite::SetFrameIndex(int index)
{
    if (index < TAnimatedTexture::kNoFrame) {
        return 0;
    }
    if (!m_frames) {
        return TAnimatedTexture::kNoFrame;
    }
    if (index >= GetFrameCount()) {
        return GetFrameCount();
    }
    m_currentFrame = index;
    m_frames->SetFrame(index);
    if (m_sprite) {
        m_sprite->SetFrame(index);
    }
    return index;
}

void ZktAnimSprite::SetFrame(int number)
{
    if (number >= 0) {
        SetFrameIndex(number - 1);
    }
    m_alpha += m_alphaStep;
}

int ZktAnimSprite::GetFrameCount() const
{
    return m_frames ? m_frames->GetFrameCount() : 1;
}

int ZktAnimSprite::GetCurrentFrameValue() const
{
    return m_frames ? m_frames->GetCurrentFrameAnchorCount() : 0;
}

void ZktAnimSprite::RegisterScriptFunctions(TScript& script)
{
    m_bindings = std::make_unique<TScriptBindings>(script);
    m_bindings->Bind("setCurrentFrame", this, &ZktAnimSprite::SetFrame);
    m_bindings->Bind("setAlpha", [this](float alpha) { m_alpha = alpha; });
    m_bindings->Bind("die", [] {});
    m_bindings->Bind("random", RandomBelow);
    m_bindings->Bind("fadeout", [this](float length) { m_alphaStep = -FadeStep(length); });
    m_bindings->Bind("fadein", [this](float length) { m_alphaStep = FadeStep(length); });
}

void ZktAnimSprite::Draw(const TDrawInfo& info)
{
    if (!m_frames || !m_sprite) {
        return;
    }
    // As the sprite's own parameters, because a sprite inherits neither a tint nor a source rectangle.
    TDrawInfo& own = m_sprite->GetDrawInfo();
    own = PlaceRegistrationPoint(info);
    own.alpha *= m_alpha;
    m_sprite->Draw(TDrawInfo(), 0);
}

TRect ZktAnimSprite::GetBounds(const TDrawInfo& info) const
{
    const auto frame = SelectShownFrame(info);
    return frame ? Measure(*frame->texture, frame->info) : TRect();
}

bool ZktAnimSprite::HitTest(const TPoint& point, const TDrawInfo& info, int) const
{
    const auto frame = SelectShownFrame(info);
    return frame && FindPixel(*frame->texture, point, frame->info);
}

/// Frames are drawn about their registration points. An origin is a point of the whole, untrimmed image, so
/// it comes down to one shift that suits every frame.
TDrawInfo ZktAnimSprite::PlaceRegistrationPoint(TDrawInfo info) const
{
    TVec2 shift = m_position;
    if (info.Has(DrawFlag::FromOrigin)) {
        shift += ToVec2(m_frames->GetRegistrationPoint()) - info.origin;
        info.Set(DrawFlag::FromOrigin, false);
    }
    info.transform = TMat3::Translation(shift) * info.transform;
    return info;
}

std::optional<ZktAnimSprite::PlacedFrame> ZktAnimSprite::SelectShownFrame(const TDrawInfo& info) const
{
    // A timeline may have led the sprite on to another texture.
    const auto texture = m_sprite && m_frames ? KindCast<TAnimatedTexture>(m_sprite->GetImage()) : m_frames;
    const int index = m_sprite ? m_sprite->GetFrame() : m_currentFrame;
    if (!texture || index < 0 || index >= texture->GetFrameCount()) {
        return std::nullopt;
    }
    texture->SetFrame(index);

    TDrawInfo placed = PlaceRegistrationPoint(info);
    placed.Set(DrawFlag::FromOrigin);
    placed.origin = ToVec2(texture->GetFrameOffset(index));
    placed.transform = texture->GetFrameTransform(index).value_or(TMat3()) * placed.transform;
    return PlacedFrame{texture, placed};
}

} // namespace ZKT::Core

#include "core/anim/animatedsprite.h"

#include "core/anim/2danimationinstance.h"
#include "core/anim/keyframedanimation.h"
#include "core/render/textures/animatedtexture.h"

#include <algorithm>

namespace TF50 {

std::shared_ptr<TAnimatedSprite> TAnimatedSprite::Create(int32_t z)
{
    return std::make_shared<TAnimatedSprite>(z);
}

void TAnimatedSprite::Draw(const TDrawInfo& parentInfo, int depth)
{
    // A Lua keyframe may make the owner drop this sprite.
    const auto keepAlive = weak_from_this().lock();
    UpdateAnimation();
    TSprite::Draw(parentInfo, depth);
}

void TAnimatedSprite::SetImage(std::shared_ptr<TTexture> image)
{
    m_texture = KindCast<TAnimatedTexture>(image);
    TSprite::SetImage(std::move(image));
    if (GetImage()) {
        SetFrame(0);
    }
}

void TAnimatedSprite::SetFrame(int index)
{
    if (index < TAnimatedTexture::kNoFrame) {
        return;
    }
    m_frame = index;
    if (!m_texture || index >= m_texture->GetFrameCount()) {
        return;
    }
    m_texture->SetFrame(index);
    if (m_instance) {
        m_instance->SetCurrentFrame(index);
    }
}

int TAnimatedSprite::GetFrameCount() const
{
    return m_texture ? m_texture->GetFrameCount() : 1;
}

void TAnimatedSprite::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = std::move(clock);
    if (m_instance) {
        m_instance->SetClock(m_clock);
    }
}

void TAnimatedSprite::SetAnimation(std::shared_ptr<TAnimation> animation)
{
    Stop();
    if (animation) {
        m_instance = T2dAnimationInstance::Create(std::move(animation), m_clock);
    }
}

void TAnimatedSprite::PlayAnimation(const TString& name)
{
    if (m_texture) {
        SetAnimation(m_texture->GetTimeline(name));
    }
}

void TAnimatedSprite::Stop()
{
    if (m_instance) {
        m_instance->Stop();
        m_instance.reset();
    }
}

bool TAnimatedSprite::IsAnimating(int depth) const
{
    if (m_instance && m_instance->IsPlaying()) {
        return true;
    }
    return depth != 0 && std::ranges::any_of(GetChildren(), [depth](const auto& child) {
               const auto* animated = KindCast<TAnimatedSprite>(child.get());
               return animated && animated->IsAnimating(depth - 1);
           });
}

void TAnimatedSprite::DrawImage(const TDrawInfo& info)
{
    // Selected only now, because a child drawn below may share the texture.
    if (m_texture) {
        m_texture->SetFrame(m_frame);
    }
    TSprite::DrawImage(info);
}

TRect TAnimatedSprite::GetImageBounds(const TDrawInfo& info)
{
    if (!m_texture) {
        return TSprite::GetImageBounds(info);
    }
    m_texture->SetFrame(m_frame);
    return TSprite::GetImageBounds(m_texture->PlaceCurrentFrame(info));
}

void TAnimatedSprite::UpdateAnimation()
{
    const std::shared_ptr<T2dAnimationInstance> instance = m_instance;
    if (!instance) {
        return;
    }
    instance->Update();
    if (instance != m_instance) {
        return; // A Lua keyframe has stopped or replaced the animation.
    }
    // Read before a new sheet is taken, which selects its first frame in the instance as well: the timeline
    // has already chosen the frame to show.
    const int frame = instance->GetCurrentFrame();
    if (std::shared_ptr<TAnimatedTexture> texture = instance->TakePendingTexture()) {
        SetImage(std::move(texture));
    }
    SetFrame(frame);
}

} // namespace TF50

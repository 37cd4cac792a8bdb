#include "framework/display/bitmap.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/zktanimsprite.h"

namespace ZKT::Core {
namespace {

constexpr const char* kDefaultAnimation = "DoAnim";

std::shared_ptr<TTexture> LoadImage(const TString& name)
{
    return FileExists(name + ".xml") ? TAnimatedTexture::Get(name) : TTexture::Get(name);
}

bool MeetOrTouch(const TRect& a, const TRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

} // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(std::shared_ptr<TTexture> image)
{
    SetImage(std::move(image));
}

Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::CreateFromTopLeft(std::shared_ptr<TTexture> image)
{
    auto bitmap = std::make_unique<Bitmap>(std::move(image));
    bitmap->SetOrigin({});
    return bitmap;
}

void Bitmap::SetImage(std::shared_ptr<TTexture> image)
{
    if (!image) {
        m_sprite.reset();
    } else if (image->IsKindOf(TAnimatedTexture::ClassId())) {
        if (!GetAnimSprite()) {
            m_sprite = ZktAnimSprite::Create();
        }
        GetAnimSprite()->SetClock(m_clock);
        m_sprite->SetTexture(std::move(image));
        GetAnimSprite()->Load(kDefaultAnimation);
    } else {
        if (!m_sprite || GetAnimSprite()) {
            m_sprite = ZktSprite::Create();
        }
        m_sprite->SetTexture(std::move(image));
    }
}

void Bitmap::SetAnimatedImage(std::shared_ptr<TAnimatedTexture> image, const TString& animation)
{
    SetImage(std::move(image));
    if (!animation.IsEmpty()) {
        Bitmap::PlayAnimation(animation == "*" ? kDefaultAnimation : animation);
    }
}

std::shared_ptr<TTexture> Bitmap::GetImage() const
{
    return m_sprite ? m_sprite->GetTexture() : nullptr;
}

void Bitmap::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = std::move(clock);
    if (ZktAnimSprite* const sprite = GetAnimSprite()) {
        sprite->SetClock(m_clock);
    }
}

void Bitmap::SetAnimationFrame(int frame)
{
    if (ZktAnimSprite* const sprite = GetAnimSprite()) {
        sprite->SetFrameIndex(frame);
    }
}

int Bitmap::GetAnimationFrame() const
{
    const ZktAnimSprite* const sprite = GetAnimSprite();
    return sprite ? sprite->GetCurrentFrame() : 0;
}

bool Bitmap::IsAnimationPlaying() const
{
    const ZktAnimSprite* const sprite = GetAnimSprite();
    return sprite && sprite->IsPlaying();
}

void Bitmap::StopAnimation()
{
    if (ZktAnimSprite* const sprite = GetAnimSprite()) {
        sprite->Stop();
    }
}

void Bitmap::PlayAnimation(const TString& name, int)
{
    if (ZktAnimSprite* const sprite = GetAnimSprite()) {
        sprite->Load(name);
    }
}

void Bitmap::InitFromLua(const TWindowStyle& style)
{
    if (const auto center = style.GetTable("center")) {
        SetOrigin({center->GetFloat("x"), center->GetFloat("y")});
    }
    if (const auto source = style.GetTable("sourceRect")) {
        // Scripts give the right and bottom edges under "w" and "h".
        GetDrawInfo().sourceRect = {source->GetInt("x"), source->GetInt("y"), source->GetInt("w"),
                                    source->GetInt("h")};
        GetDrawInfo().Set(DrawFlag::SourceRect);
    }
    DisplayObject::InitFromLua(style);
    if (const TString image = style.GetString("image"); !image.IsEmpty()) {
        SetImage(LoadImage(image));
        if (!m_sprite) {
            Log("Warning: The image %s of \"%s\" is missing.", image, GetName());
        }
    }
}

void Bitmap::Draw(const TDrawInfo& parentInfo)
{
    if (m_sprite && IsDrawn()) {
        m_sprite->Draw(CombineDrawInfo(GetDrawInfo(), parentInfo, true));
    }
}

TRect Bitmap::GetBounds(const TDrawInfo& parentInfo) const
{
    return m_sprite ? m_sprite->GetBounds(TDrawInfo::Concat(GetDrawInfo(), parentInfo)) : TRect();
}

TRect Bitmap::GetVisibleBounds(const TDrawInfo& parentInfo) const
{
    return IsVisible() ? GetBounds(parentInfo) : TRect();
}

bool Bitmap::HitTestObject(const DisplayObject& other) const
{
    return MeetOrTouch(GetGlobalBounds(), other.GetGlobalBounds());
}

bool Bitmap::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const
{
    return m_sprite && m_sprite->HitTest(point, TDrawInfo::Concat(GetDrawInfo(), parentInfo), alphaThreshold);
}

ZktAnimSprite* Bitmap::GetAnimSprite() const
{
    return KindCast<ZktAnimSprite>(m_sprite.get());
}

} // namespace ZKT::Core

#include "core/anim/sprite.h"

#include "core/foundation/settings.h"
#include "core/render/renderer.h"
#include "core/render/textures/texturelock.h"

#include <algorithm>

namespace TF50 {
namespace {

constexpr int32_t kFarAway = 10000000;
constexpr TRect kNoBounds = {kFarAway, kFarAway, -kFarAway, -kFarAway};

constexpr int kHitTargetSize = 4;
constexpr TPoint kHitPixel = {1, 1};

int g_liveCount = 0;
/// What pixel hit tests draw into; shared by all sprites, and gone with the last of them.
std::shared_ptr<TTexture> g_hitTarget;

void ChangeLiveCount(int change)
{
    g_liveCount += change;
    if (g_liveCount == 0) {
        g_hitTarget.reset();
    }
    SetSetting("current_sprite_count", TString::Format("%d", g_liveCount));
}

} // namespace

TSprite::TSprite(int32_t z) : m_z(z)
{
    ChangeLiveCount(+1);
}

TSprite::~TSprite()
{
    ClearChildren();
    ChangeLiveCount(-1);
}

void TSprite::Draw(const TDrawInfo& parentInfo, int depth)
{
    if (!m_visible) {
        return;
    }
    const TDrawInfo info = TDrawInfo::Concat(m_drawInfo, parentInfo);
    if (depth == 0) {
        DrawImage(info);
        return;
    }
    // A copy, because drawing a child runs its Lua keyframes, which may change the tree.
    const std::vector<std::shared_ptr<TSprite>> children = m_children;
    auto child = children.begin();
    for (; child != children.end() && (*child)->m_z < 0; ++child) {
        (*child)->Draw(info, depth - 1);
    }
    DrawImage(info);
    for (; child != children.end(); ++child) {
        (*child)->Draw(info, depth - 1);
    }
}

TRect TSprite::GetBounds(const TDrawInfo& parentInfo, int depth)
{
    const TDrawInfo info = TDrawInfo::Concat(m_drawInfo, parentInfo);
    TRect bounds = GetImageBounds(info);
    if (depth != 0) {
        for (const auto& child : m_children) {
            bounds = bounds.Union(child->GetBounds(info, depth - 1));
        }
    }
    return bounds;
}

bool TSprite::HitTest(TPoint point, const TDrawInfo& parentInfo, int threshold, int depth)
{
    if (!m_visible || !GetBounds(parentInfo, depth).Contains(point)) {
        return false;
    }
    return threshold < 0 || IsPixelHit(point, parentInfo, threshold, depth);
}

void TSprite::SetImage(std::shared_ptr<TTexture> image)
{
    m_image = std::move(image);
}

void TSprite::AddChild(std::shared_ptr<TSprite> child)
{
    if (child->m_parent) {
        child->m_parent->RemoveChild(child);
    }
    child->m_parent = this;
    m_children.push_back(std::move(child));
    SortChildren();
}

bool TSprite::RemoveChild(const std::shared_ptr<TSprite>& child)
{
    const auto entry = std::ranges::find(m_children, child);
    if (entry == m_children.end()) {
        return false;
    }
    child->m_parent = nullptr;
    m_children.erase(entry);
    return true;
}

void TSprite::ClearChildren()
{
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
    m_children.clear();
}

void TSprite::DrawImage(const TDrawInfo& info)
{
    if (m_image) {
        m_image->Draw(info);
    }
}

TRect TSprite::GetImageBounds(const TDrawInfo& info)
{
    if (!m_image) {
        return kNoBounds;
    }
    const auto [a, b, c, d] = m_image->GetQuadCorners(info).corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {Truncate(left), Truncate(top), Truncate(right), Truncate(bottom)};
}

void TSprite::SortChildren()
{
    std::ranges::stable_sort(m_children, {}, &TSprite::m_z);
}

bool TSprite::IsPixelHit(TPoint point, const TDrawInfo& parentInfo, int threshold, int depth)
{
    if (!g_hitTarget) {
        g_hitTarget =
            TTexture::Create(kHitTargetSize, kHitTargetSize, /*alpha=*/true, TextureKind::RenderTarget);
    }
    const std::shared_ptr<TTexture> target = g_hitTarget;
    TRenderer& renderer = TRenderer::Instance();
    if (!target || !renderer.BeginRenderTarget(target)) {
        return false;
    }
    renderer.FillRect(TRect::FromSize(kHitPixel, 1, 1), TColor(0.0f, 0.0f, 0.0f, 0.0f));

    TDrawInfo shifted = parentInfo;
    shifted.transform = parentInfo.transform * TMat3::Translation(ToVec2(kHitPixel - point));
    shifted.blendMode = BlendMode::AlphaAccumulate;
    Draw2dScope scope;
    Draw(shifted, depth);
    scope.End();
    renderer.EndRenderTarget();

    const TTextureLock pixels(*target, LockMode::ReadOnly);
    return pixels && pixels->At(kHitPixel.x, kHitPixel.y).GetAlpha() >= threshold;
}

} // namespace TF50

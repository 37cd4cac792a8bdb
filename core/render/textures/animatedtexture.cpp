#include "core/render/textures/animatedtexture.h"

#include "core/anim/keyframedanimation.h"
#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/files/filesystem.h"
#include "core/render/textures/imagefile.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/textureoptions.h"

#include <utility>

namespace TF50 {
namespace {

/// The folder of a name with its final separator, or nothing.
TString FolderOf(const TString& name)
{
    const TString path = StripAssetOptions(name);
    const size_t separator = path.View().find_last_of("/\\");
    return separator == std::string_view::npos ? TString() : TString(path.View().substr(0, separator + 1));
}

} // namespace

std::shared_ptr<TAnimatedTexture> TAnimatedTexture::Get(const TString& name, bool immediate)
{
    if (!DescriptionExists(name)) {
        return nullptr;
    }
    if (const auto existing = Find(name)) {
        return KindCast<TAnimatedTexture>(existing);
    }
    if (const auto mask = GetOptionValue(name, "mask="); mask && ResolveImageFileName(*mask).IsEmpty()) {
        return nullptr;
    }
    auto texture = Create(name, immediate);
    if (immediate) {
        texture->EnsureLoaded();
    }
    return texture;
}

std::shared_ptr<TAnimatedTexture> TAnimatedTexture::Create(const TString& name, bool immediate)
{
    auto texture = std::make_shared<TAnimatedTexture>(name);
    if (TAssetManager* assets = GetAssetManager()) {
        assets->AddAsset(name, texture);
    }
    if (!HasOption(name, "proxyload")) {
        texture->RequestLoad(immediate);
    }
    return texture;
}

bool TAnimatedTexture::DescriptionExists(const TString& name)
{
    const TString path = StripAssetOptions(name).ToLower();
    return FileExists(path.EndsWith(".xml") ? path : path + ".xml");
}

TAnimatedTexture::TAnimatedTexture(TString name) : m_name(std::move(name)) {}

int TAnimatedTexture::GetFrameCount()
{
    EnsureLoaded();
    return static_cast<int>(m_data.frames.size());
}

void TAnimatedTexture::SetFrame(int index)
{
    if (index == kNoFrame || FindFrame(index)) {
        m_currentFrame = index;
    }
}

int TAnimatedTexture::GetCurrentFrameAnchorCount()
{
    const TAnimatedTextureFrame* frame = FindFrame(m_currentFrame);
    return frame ? static_cast<int>(frame->anchors.size()) : 0;
}

TPoint TAnimatedTexture::GetFrameOffset(int index)
{
    const TAnimatedTextureFrame* frame = FindFrame(index);
    return frame ? frame->registration : TPoint();
}

TRect TAnimatedTexture::GetFrameBounds(int index)
{
    const TRect rect = GetFrameRect(index);
    return rect.Unoffset(rect.TopLeft() + GetFrameOffset(index));
}

TRect TAnimatedTexture::GetFrameRect(int index)
{
    const TAnimatedTextureFrame* frame = FindFrame(index);
    return frame ? frame->rect : TRect();
}

std::optional<TMat3> TAnimatedTexture::GetFrameTransform(int index)
{
    const TAnimatedTextureFrame* frame = FindFrame(index);
    return frame ? frame->transform : std::nullopt;
}

TDrawInfo TAnimatedTexture::PlaceCurrentFrame(TDrawInfo info)
{
    const TAnimatedTextureFrame* frame = FindFrame(m_currentFrame);
    if (!frame) {
        return info;
    }
    if (!info.Has(DrawFlag::FromOrigin)) {
        info.Set(DrawFlag::FromOrigin);
        info.origin = ToVec2(frame->registration);
    }
    if (frame->transform) {
        info.transform = *frame->transform * info.transform;
    }
    info.alpha *= frame->alpha;
    return info;
}

TPoint TAnimatedTexture::GetRegistrationPoint()
{
    EnsureLoaded();
    return m_data.registration;
}

std::shared_ptr<TTexture> TAnimatedTexture::GetCurrentFrameTexture()
{
    EnsureLoaded();
    const std::lock_guard guard(m_texturesMutex);
    if (m_currentFrame < 0 || m_currentFrame >= std::ssize(m_frameTextures)) {
        return nullptr;
    }
    return m_frameTextures[static_cast<size_t>(m_currentFrame)];
}

std::shared_ptr<TKeyFramedAnimation> TAnimatedTexture::GetTimeline(const TString& name)
{
    EnsureLoaded();
    const auto found = m_data.timelines.find(name);
    return found == m_data.timelines.end() ? nullptr : found->second;
}

TString TAnimatedTexture::GetScript()
{
    EnsureLoaded();
    return m_data.script;
}

std::shared_ptr<TSurfaceTexture> TAnimatedTexture::GetSheet() const
{
    const std::lock_guard guard(m_texturesMutex);
    return m_sheet;
}

void TAnimatedTexture::ReleaseSheet()
{
    if (!HasOption(m_name, "keepsurface")) {
        const std::lock_guard guard(m_texturesMutex);
        m_sheet.reset();
    }
}

TString TAnimatedTexture::GetFrameName(int index) const
{
    return TString::Format("%s[%d]", StripAssetOptions(m_name), index);
}

void TAnimatedTexture::AttachFrameTextures()
{
    std::vector<std::shared_ptr<TTexture>> textures;
    textures.reserve(m_data.frames.size());
    for (int index = 0; index < std::ssize(m_data.frames); ++index) {
        textures.push_back(Find(GetFrameName(index)));
    }
    const std::lock_guard guard(m_texturesMutex);
    m_frameTextures = std::move(textures);
}

bool TAnimatedTexture::Load()
{
    auto description = ReadDescription(m_name);
    if (!description) {
        return false;
    }
    m_data = std::move(*description);
    for (const auto& [name, timeline] : m_data.timelines) {
        timeline->SetOwner(std::static_pointer_cast<TAnimatedTexture>(shared_from_this()));
    }

    if (const auto framePackedInAtlas = Find(m_name + "[0]")) {
        m_hasAlpha = framePackedInAtlas->HasAlpha();
        AttachFrameTextures();
        return true;
    }
    if (!LoadImage()) {
        return false;
    }
    if (!HasOption(m_name, "proxyload")) {
        CreateFrameProxies();
    }
    return true;
}

void TAnimatedTexture::Draw(const TDrawInfo& info)
{
    if (const auto texture = GetCurrentFrameTexture()) {
        texture->Draw(PlaceCurrentFrame(info));
    }
}

void TAnimatedTexture::DrawSprite(float x, float y, float alpha, float scale, float rotation, DrawFlag flags)
{
    TDrawInfo info({x, y}, alpha, scale, flags);
    info.transform.Rotate(rotation);
    Draw(info);
}

void TAnimatedTexture::CopyTo(int x, int y, const std::optional<TRect>& source,
                              const std::shared_ptr<TTexture>& target)
{
    if (const auto texture = GetCurrentFrameTexture()) {
        texture->CopyTo(x, y, source, target);
    }
}

std::optional<PixelView> TAnimatedTexture::Lock(LockMode mode)
{
    const auto texture = GetPixelSource();
    const auto pixels = texture ? texture->Lock(mode) : std::nullopt;
    if (pixels) {
        m_lockedTexture = texture;
    }
    return pixels;
}

void TAnimatedTexture::Unlock()
{
    if (const auto texture = std::exchange(m_lockedTexture, nullptr)) {
        texture->Unlock();
    }
}

std::uint8_t TAnimatedTexture::GetPixelAlpha(int x, int y)
{
    const auto texture = GetCurrentFrameTexture();
    return texture ? texture->GetPixelAlpha(x, y) : 0;
}

int TAnimatedTexture::GetWidth()
{
    return GetFrameRect(m_currentFrame).Width();
}

int TAnimatedTexture::GetHeight()
{
    return GetFrameRect(m_currentFrame).Height();
}

bool TAnimatedTexture::IsSlow()
{
    EnsureLoaded();
    const auto sheet = GetSheet();
    return sheet && sheet->IsSlow();
}

bool TAnimatedTexture::IsRenderTarget()
{
    const auto sheet = GetSheet();
    return sheet && sheet->IsRenderTarget();
}

bool TAnimatedTexture::HasAlpha()
{
    EnsureLoaded();
    return m_hasAlpha;
}

void TAnimatedTexture::Clear()
{
    if (const auto texture = GetPixelSource()) {
        texture->Clear();
    }
}

bool TAnimatedTexture::Save(const TString& fileName, float quality)
{
    const auto texture = GetPixelSource();
    return texture && texture->Save(fileName, quality);
}

bool TAnimatedTexture::IsRotated()
{
    const auto texture = GetCurrentFrameTexture();
    return texture && texture->IsRotated();
}

bool TAnimatedTexture::IsNoRotate() const
{
    return HasOption(m_name, "norotate");
}

const TAnimatedTextureFrame* TAnimatedTexture::FindFrame(int index)
{
    return index >= 0 && index < GetFrameCount() ? &m_data.frames[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<TTexture> TAnimatedTexture::GetPixelSource()
{
    EnsureLoaded();
    if (auto sheet = GetSheet()) {
        return sheet;
    }
    return GetCurrentFrameTexture();
}

bool TAnimatedTexture::LoadImage()
{
    auto sheet = CreateSheet(FolderOf(m_name));
    if (!sheet) {
        sheet = CreateSheet({});
    }
    if (!sheet || !sheet->EnsureLoaded()) {
        return false;
    }
    m_hasAlpha = sheet->HasAlpha();
    const std::lock_guard guard(m_texturesMutex);
    m_sheet = std::move(sheet);
    return true;
}

/// The sheet takes the options of the description's image name and those of this texture's name.
std::shared_ptr<TSurfaceTexture> TAnimatedTexture::CreateSheet(const TString& folder) const
{
    const TString imageOption = GetOptionValue(m_name, "image=").value_or(TString());
    const TString image = (imageOption.IsEmpty() ? m_data.imageName : imageOption) + GetOptionsText(m_name);
    const TString path = folder + StripAssetOptions(image);
    const std::string_view options = GetOptionsText(image);
    const TString extraOptions = options.empty() ? TString() : TString(",") + options.substr(1);

    if (m_data.maskName.IsEmpty()) {
        return TSurfaceTexture::CreateFromFile(path + "?noqueue" + extraOptions, false);
    }
    return TSurfaceTexture::CreateMasked(path + "?alpha,noqueue" + extraOptions, folder + m_data.maskName,
                                         false);
}

void TAnimatedTexture::CreateFrameProxies()
{
    const TString baseName = ParseAssetOptions(StripAssetOptions(m_name), "slow,proxyload");
    const auto sheet = GetSheet();
    std::vector<std::shared_ptr<TTexture>> textures;
    textures.reserve(m_data.frames.size());
    for (const TAnimatedTextureFrame& frame : m_data.frames) {
        // The short form of such a name is this texture's own.
        textures.push_back(TProxyTexture::Create(TString::Format("%s[%d]", baseName, textures.size()), sheet,
                                                 frame.rect, false, TProxyTexture::Naming::FullNameOnly));
    }
    const std::lock_guard guard(m_texturesMutex);
    m_frameTextures = std::move(textures);
}

} // namespace TF50

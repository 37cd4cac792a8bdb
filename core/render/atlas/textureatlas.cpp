#include "core/render/atlas/textureatlas.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/assets/loader.h"
#include "core/foundation/log.h"
#include "core/render/atlas/atlaspacker.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/texturelock.h"
#include "core/render/textures/textureoptions.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace TF50 {

/// An image on its way into a page.
struct TTextureImageInfo : TImageInfo {
    std::shared_ptr<TTexture> source;
    TRect sourceRect;
    std::vector<TString> names; ///< Several for animation frames that show the same rectangle.
};

namespace {

constexpr const char* kAnimationOptions = "slow,alpha,proxyload,keepsurface";
constexpr const char* kImageOptions = "slow,proxyload";

/// Progress stays this many steps short of the end during each stage, to leave some for the later ones.
constexpr int kReserveAfterPage = 3;
constexpr int kReserveWhileGathering = 2;
constexpr int kReserveWhileCopying = 1;
constexpr int kWorkPerPage = 2;

TTextureImageInfo MakeImage(const TString& name, const std::shared_ptr<TTexture>& source, const TRect& rect,
                            bool noRotate)
{
    const TRect bounds = {0, 0, source->GetWidth(), source->GetHeight()};
    TTextureImageInfo image;
    image.rect = {0, 0, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
    image.noRotate = noRotate;
    image.source = source;
    image.sourceRect = rect.Intersect(bounds);
    image.names = {name};
    if (image.sourceRect != rect) {
        Log("Bad TTextureInfo [%s] sourceRect[%d,%d][%d,%d] sourceTexture %d,%d", name, rect.left, rect.top,
            rect.right, rect.bottom, bounds.right, bounds.bottom);
    }
    return image;
}

/// The images that a page can hold; the others are logged and left out.
std::vector<TImageInfo*> ListPackable(std::vector<TTextureImageInfo>& images)
{
    std::vector<TImageInfo*> packable;
    for (TTextureImageInfo& image : images) {
        if (std::max(image.rect.Width(), image.rect.Height()) > GetMaxTextureSize()) {
            Log("ERROR: The image %s is too large for a texture atlas", image.names.front());
        } else {
            packable.push_back(&image);
        }
    }
    return packable;
}

/// Copies with a quarter turn counter-clockwise: rows become columns, and columns run up the page.
void CopyPixelsRotated(const TTextureImageInfo& image, TTexture& page)
{
    const TTextureLock from(*image.source, LockMode::ReadOnly);
    const TTextureLock to(page, LockMode::ReadWrite);
    if (!from || !to) {
        return;
    }
    const TRect& source = image.sourceRect;
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            to->At(image.rect.left + y, image.rect.bottom - 1 - x) =
                from->At(source.left + x, source.top + y);
        }
    }
}

} // namespace

std::shared_ptr<TTextureAtlas> TTextureAtlas::Create(const TString& name)
{
    auto atlas = std::make_shared<TTextureAtlas>();
    if (name.IsEmpty()) {
        atlas->m_madeUpName = TString::Format("atlas:%x", atlas.get());
    }
    if (TAssetManager* assets = GetAssetManager()) {
        assets->AddAsset(name.IsEmpty() ? atlas->m_madeUpName : name, atlas);
    }
    return atlas;
}

TTextureAtlas::TTextureAtlas() = default;

TTextureAtlas::~TTextureAtlas()
{
    if (TAssetManager* assets = GetAssetManager(); assets && !m_madeUpName.IsEmpty()) {
        assets->RemoveAsset(m_madeUpName);
    }
}

void TTextureAtlas::AddImage(const TString& fileName)
{
    if (auto animation = TAnimatedTexture::Get(ParseAssetOptions(fileName, kAnimationOptions))) {
        AddWork(*animation);
        m_animations.push_back(std::move(animation));
        return;
    }
    // An image that another atlas holds already is found as a proxy, and stays where it is.
    if (auto texture = KindCast<TSurfaceTexture>(TTexture::Get(ParseAssetOptions(fileName, kImageOptions)))) {
        AddWork(*texture);
        m_textures.push_back(std::move(texture));
    }
}

void TTextureAtlas::StartLoad(bool immediate)
{
    if (!m_started.exchange(true)) {
        RequestLoad(immediate);
    }
}

float TTextureAtlas::GetLoadProgress() const
{
    const int total = m_totalWork;
    return m_started && total > 0 ? static_cast<float>(m_doneWork) / static_cast<float>(total) : 0.0f;
}

bool TTextureAtlas::Load()
{
    ImageList images;
    if (!BuildTextures(images) || !BuildPages(images)) {
        WriteLog("TTextureAtlasData::Process: Error! Aborting the build!");
        return false;
    }
    for (const auto& animation : m_animations) {
        animation->AttachFrameTextures();
    }
    m_doneWork = m_totalWork.load();
    return true;
}

/// Loads what was added and lists its images; false when the loader is stopping.
bool TTextureAtlas::BuildTextures(ImageList& images)
{
    for (const auto& texture : std::exchange(m_textures, {})) {
        const TRect whole = {0, 0, texture->GetWidth(), texture->GetHeight()};
        images.push_back(MakeImage(texture->GetName(), texture, whole, texture->IsNoRotate()));
        if (TLoader::ShouldAbort()) {
            WriteLog("TTextureAtlasData::BuildTextures: Aborting the build!");
            return false;
        }
    }
    for (const auto& animation : m_animations) {
        GatherFrames(*animation, images);
        AdvanceWork(1, kReserveWhileGathering);
        if (TLoader::ShouldAbort()) {
            WriteLog("TTextureAtlasData::BuildTextures: Aborting the build (second loop)!");
            return false;
        }
    }
    return true;
}

void TTextureAtlas::GatherFrames(TAnimatedTexture& animation, ImageList& images)
{
    const auto sheet = animation.EnsureLoaded() ? animation.GetSheet() : nullptr;
    if (!sheet) {
        return;
    }
    m_totalWork += animation.GetFrameCount() - 1;

    std::map<std::tuple<int, int, int, int>, size_t> imageOfRect;
    for (int frame = 0; frame < animation.GetFrameCount(); ++frame) {
        const TString name = animation.GetFrameName(frame);
        const TRect rect = animation.GetFrameRect(frame);
        const auto [entry, isNew] =
            imageOfRect.try_emplace({rect.left, rect.top, rect.right, rect.bottom}, images.size());
        if (isNew) {
            images.push_back(MakeImage(name, sheet, rect, animation.IsNoRotate()));
        } else {
            images[entry->second].names.push_back(name);
        }
    }
    animation.ReleaseSheet();
}

/// Fills one page after another until every image has its place; false when the loader is stopping.
bool TTextureAtlas::BuildPages(ImageList& images)
{
    std::vector<TImageInfo*> pending = ListPackable(images);
    while (!pending.empty()) {
        const auto [size, placed] = TAtlasPacker::FitPage(GetMaxTextureSize(), pending);
        AdvanceWork(1, kReserveWhileGathering);

        const auto page = TSurfaceTexture::Create(size.x, size.y, true, TextureKind::Ordinary, true);
        m_pages.push_back(page);
        for (const TImageInfo* image : std::span(pending).first(static_cast<size_t>(placed))) {
            PlaceImage(static_cast<const TTextureImageInfo&>(*image), page);
            AdvanceWork(1, kReserveWhileCopying);
            if (TLoader::ShouldAbort()) {
                return false;
            }
        }
        pending.erase(pending.begin(), pending.begin() + placed);
        AdvanceWork(kWorkPerPage, kReserveAfterPage);
    }
    return true;
}

void TTextureAtlas::PlaceImage(const TTextureImageInfo& image, const std::shared_ptr<TSurfaceTexture>& page)
{
    if (image.rotated) {
        CopyPixelsRotated(image, *page);
    } else {
        image.source->CopyTo(image.rect.left, image.rect.top, image.sourceRect, page);
    }
    for (const TString& name : image.names) {
        // An image's name has the options already. Its proxy takes exactly that name, for later atlases to
        // find.
        const TString proxyName =
            HasOption(name, kImageOptions) ? name : ParseAssetOptions(name, kImageOptions);
        m_proxies.push_back(TProxyTexture::Create(proxyName, page, image.rect, image.rotated));
    }
}

/// One step to place the asset, and one more if it has to be loaded first.
void TTextureAtlas::AddWork(const TAsset& asset)
{
    m_totalWork += asset.IsLoaded() ? 1 : 2;
}

void TTextureAtlas::AdvanceWork(int amount, int reserve)
{
    if (m_doneWork + reserve < m_totalWork) {
        m_doneWork += amount;
    }
}

} // namespace TF50

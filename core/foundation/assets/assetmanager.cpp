#include "core/foundation/assets/assetmanager.h"

#include "core/foundation/assets/loader.h"
#include "core/foundation/files/filesystem.h"

#include <unordered_set>

namespace TF50 {

namespace {

/// Tried in this order for a name that is no file as it stands.
constexpr const char* kImpliedExtensions[] = {".xml", ".anm",  ".jpg", ".jp2", ".png", ".spx",
                                              ".ogg", ".mesh", ".lua", ".p3d", ".dae", ".pvr"};

std::atomic<TAssetManager*> instance = nullptr;

/// From the last dot of the file's own name on; a dot in a folder name starts none.
std::string_view ExtensionOf(std::string_view name)
{
    const size_t mark = name.find_last_of("./\\");
    return mark != std::string_view::npos && name[mark] == '.' ? name.substr(mark) : std::string_view();
}

} // namespace

TAssetManager::TAssetManager() : m_loader(std::make_unique<TLoader>())
{
    instance = this;
}

TAssetManager::~TAssetManager()
{
    // A load that is still running may call back here.
    m_loader->Stop();
    instance = nullptr;
}

std::shared_ptr<TAsset> TAssetManager::FindAsset(const TString& name) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_assets.find(name.Str());
    return found != m_assets.end() ? found->second.lock() : nullptr;
}

void TAssetManager::AddAsset(const TString& name, const std::shared_ptr<TAsset>& asset, bool shortForms)
{
    const std::scoped_lock lock(m_mutex);
    ForgetDeadAssets();
    m_assets[name.Str()] = asset;
    if (!shortForms) {
        return;
    }
    const std::string bare = StripAssetOptions(name).Str();
    m_assets[bare] = asset;
    if (!bare.ends_with(']')) {
        m_assets[bare.substr(0, bare.size() - ExtensionOf(bare).size())] = asset;
    }
}

void TAssetManager::RemoveAsset(const TString& name)
{
    const std::scoped_lock lock(m_mutex);
    m_assets.erase(name.Str());
}

std::shared_ptr<TAsset> TAssetManager::LoadAsset(const TString& name, bool loadNow)
{
    std::shared_ptr<TAsset> asset = FindAsset(name);
    if (!asset) {
        asset = CreateFromName(name, loadNow);
        if (asset) {
            AddAsset(name, asset);
        }
    }
    if (asset && loadNow) {
        asset->EnsureLoaded();
    }
    return asset;
}

void TAssetManager::CancelLoad(const TAsset& asset)
{
    m_loader->Cancel(asset);
}

void TAssetManager::RegisterCreator(const TString& extension, Creator creator)
{
    const std::scoped_lock lock(m_mutex);
    m_creators[extension.ToLower().Str()] = std::move(creator);
}

void TAssetManager::RegisterAtlasCreator(AtlasCreator creator)
{
    const std::scoped_lock lock(m_mutex);
    m_atlasCreator = std::move(creator);
}

std::shared_ptr<TAsset> TAssetManager::CreateAtlas(const TString& name, const std::vector<TString>& files)
{
    std::unique_lock lock(m_mutex);
    const AtlasCreator creator = m_atlasCreator;
    lock.unlock();
    return creator ? creator(name, files) : nullptr;
}

std::shared_ptr<TAsset> TAssetManager::CreateFromName(const TString& name, bool loadNow)
{
    const std::string_view text = name.View();
    if (const size_t open = text.find('<'); open != std::string_view::npos) {
        const TString contained(text.substr(open + 1, text.rfind('>') - open - 1));
        const std::shared_ptr<TAsset> container = LoadAsset(TString(text.substr(0, open)), false);
        return container ? container->FindContainedAsset(contained) : nullptr;
    }

    const TString fileName = StripAssetOptions(name);
    const TString options(text.substr(fileName.ByteLength()));
    if (FileExists(fileName)) {
        return CreateFromFile(fileName, options, loadNow);
    }
    for (const char* extension : kImpliedExtensions) {
        // A list "door.xml" beside "door.png" is no asset, and must not hide the picture.
        const TString candidate = fileName + extension;
        if (auto asset = FileExists(candidate) ? CreateFromFile(candidate, options, loadNow) : nullptr) {
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<TAsset> TAssetManager::CreateFromFile(const TString& fileName, const TString& options,
                                                      bool loadNow)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_creators.find(std::string(ExtensionOf(fileName.ToLower())));
    if (found == m_creators.end()) {
        return nullptr;
    }
    const Creator creator = found->second;
    lock.unlock();
    return creator(fileName + options, loadNow);
}

/// Sweeps whenever the table has doubled, which keeps the cost per registration constant.
size_t TAssetManager::CountLive() const
{
    const std::scoped_lock lock(m_mutex);
    std::unordered_set<const TAsset*> live;
    for (const auto& [name, asset] : m_assets) {
        if (const std::shared_ptr<TAsset> held = asset.lock()) {
            live.insert(held.get());
        }
    }
    return live.size();
}

void TAssetManager::ForgetDeadAssets()
{
    if (m_assets.size() >= m_sweepAtSize) {
        std::erase_if(m_assets, [](const auto& entry) { return entry.second.expired(); });
        m_sweepAtSize = 2 * m_assets.size();
    }
}

TAssetManager* GetAssetManager()
{
    return instance;
}

} // namespace TF50

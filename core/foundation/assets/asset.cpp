#include "core/foundation/assets/asset.h"

#include "core/foundation/assets/loader.h"

namespace TF50 {

TAsset::~TAsset() = default;

bool TAsset::Load()
{
    return false;
}

std::shared_ptr<TAsset> TAsset::FindContainedAsset(const TString& /*name*/)
{
    return nullptr;
}

bool TAsset::EnsureLoaded()
{
    // Load may set the state before it has finished, so the state alone does not tell.
    if (const LoadState state = m_loadState; state != LoadState::NotLoaded && !m_loading) {
        return state == LoadState::Loaded;
    }
    const std::scoped_lock lock(m_loadMutex);
    // Under the lock, a load that is under way is this thread's own, asking about its asset.
    if (!m_loading && m_loadState == LoadState::NotLoaded) {
        m_loading = true;
        m_loadState = Load() ? LoadState::Loaded : LoadState::Failed;
        m_loading = false;
    }
    return IsLoaded();
}

void TAsset::RequestLoad(bool immediate)
{
    if (const std::unique_lock lock(m_loadMutex, std::try_to_lock); lock && !m_loading) {
        m_loadState = LoadState::NotLoaded;
    }
    if (immediate) {
        EnsureLoaded();
    } else if (TLoader* loader = TLoader::Instance()) {
        loader->Queue(weak_from_this());
    }
}

TString ParseAssetOptions(const TString& name, const TString& options)
{
    if (options.IsEmpty()) {
        return name;
    }
    if (!name.Contains("?")) {
        return name + "?" + options;
    }
    return name.EndsWith("?") ? name + options : name + "," + options;
}

TString StripAssetOptions(const TString& name)
{
    const std::string_view text = name.View();
    return {text.substr(0, text.find('?'))};
}

} // namespace TF50

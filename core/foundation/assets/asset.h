#pragma once

#include "core/foundation/classid.h"
#include "core/foundation/tstring.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace TF50 {

enum class LoadState { NotLoaded, Loaded, Failed };

/// The base of every loadable resource. Assets are held by std::shared_ptr.
///
/// Load runs on the loader thread or on whichever thread needs the asset first, never on two at once. The
/// last handle may be dropped on the loader thread too, so neither Load nor a destructor may use the graphics
/// device.
class TAsset : public std::enable_shared_from_this<TAsset> {
    TF50_ROOT_CLASS(TAsset);

    TAsset() = default;
    virtual ~TAsset();

    TAsset(const TAsset&) = delete;
    TAsset& operator=(const TAsset&) = delete;

    /// Does the work of loading; the answer becomes the load state. Callers use EnsureLoaded or RequestLoad.
    virtual bool Load();

    /// For assets that hold others: the one that "file<name>" asks for. Empty in the base.
    virtual std::shared_ptr<TAsset> FindContainedAsset(const TString& name);

    LoadState GetLoadState() const { return m_loadState; }
    void SetLoadState(LoadState state) { m_loadState = state; }
    bool IsLoaded() const { return m_loadState == LoadState::Loaded; }

    /// Loads the asset on the calling thread unless that has been tried, or waits for the load that is under
    /// way; true when it is then loaded. Cheap once it is. Do not hold a mutex that Load takes.
    bool EnsureLoaded();

    /// Marks the asset as not loaded and loads it (again): now, as EnsureLoaded does, or on the background
    /// loader. A load that is under way counts as this one.
    void RequestLoad(bool immediate);

private:
    std::atomic<LoadState> m_loadState = LoadState::NotLoaded;
    std::atomic<bool> m_loading = false;
    std::recursive_mutex m_loadMutex;
};

/// The handle as a T; empty when the asset is of another kind.
template <typename T>
std::shared_ptr<T> AssetCast(const std::shared_ptr<TAsset>& asset)
{
    return KindCast<T>(asset);
}

/// The name with comma-separated option words added to those that it carries after "?".
TString ParseAssetOptions(const TString& name, const TString& options);

/// The name up to its "?".
TString StripAssetOptions(const TString& name);

} // namespace TF50

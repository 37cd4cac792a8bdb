#pragma once

#include "core/foundation/tstring.h"

#include <map>
#include <memory>

namespace TF50 {

class TAsset;
class TSound;

/// Keeps the assets of one screen alive, by name. In names, "\" counts as "/".
class TAssetMap {
public:
    /// Loads the asset now and keeps it. A failure is logged and stores nothing.
    bool AddAsset(const TString& name);

    bool Contains(const TString& name) const;

    /// The sound kept under the name. A miss is logged, unless loading on a miss is switched on.
    std::shared_ptr<TSound> GetSound(const TString& name);

    void SetLoadOnMiss(bool loadOnMiss) { m_loadOnMiss = loadOnMiss; }
    void Clear() { m_assets.clear(); }

private:
    std::map<TString, std::shared_ptr<TAsset>> m_assets;
    bool m_loadOnMiss = false;
};

} // namespace TF50

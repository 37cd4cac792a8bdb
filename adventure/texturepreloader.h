#pragma once

#include "framework/object.h"

#include <map>
#include <memory>
#include <vector>

namespace TF50 {
class TTexture;
}

namespace ZKT::FreeNavigationLibrary {

/// Keeps the images of one folder at a time loaded, together with those of the folders that all scenes use.
class TexturePreloader {
public:
    /// Reads the list of the common folders, if the game has one.
    TexturePreloader();

    /// Loads only what is new, and lets go only of what is no longer wanted.
    void SetFolder(const TString& folder);
    /// `name` has no extension. Null when the image is not among those kept.
    std::shared_ptr<TTexture> Find(const TString& name) const;

private:
    TString m_folder;
    std::vector<TString> m_commonFolders;
    std::map<TString, std::shared_ptr<TTexture>> m_textures;
};

} // namespace ZKT::FreeNavigationLibrary

#include "adventure/texturepreloader.h"

#include "adventure/textfunctions.h"
#include "core/foundation/files/filesystem.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

constexpr const char* kCommonFoldersScript = "level/common/common_folders_preload.lua";

std::vector<TString> ReadCommonFolders()
{
    if (!FileExists(kCommonFoldersScript)) {
        return {};
    }
    TScript script;
    script.RunScript(kCommonFoldersScript);
    std::vector<TString> folders = script.GetGlobals().GetTableOrEmpty("common_folders").Strings();
    std::erase(folders, "");
    return folders;
}

} // namespace

TexturePreloader::TexturePreloader() : m_commonFolders(ReadCommonFolders()) {}

void TexturePreloader::SetFolder(const TString& folder)
{
    if (folder == m_folder) {
        return;
    }
    m_folder = folder;

    std::map<TString, std::shared_ptr<TTexture>> wanted;
    const auto addImagesOf = [&](const TString& source) {
        for (const TString& file : ListFiles(source)) {
            if (file.EndsWith(".jpg") || file.EndsWith(".png")) {
                const TString name = TextBeforeLast(file, '.', true);
                const auto kept = Find(name);
                wanted.emplace(name, kept ? kept : TTexture::Get(name));
            }
        }
    };
    addImagesOf(folder);
    for (const TString& common : m_commonFolders) {
        addImagesOf(common);
    }
    m_textures = std::move(wanted);
}

std::shared_ptr<TTexture> TexturePreloader::Find(const TString& name) const
{
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second;
}

} // namespace ZKT::FreeNavigationLibrary

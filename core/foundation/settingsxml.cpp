#include "core/foundation/settingsxml.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/files/mount.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/settings.h"

namespace TF50 {

namespace {

constexpr const char* kSettingsFile = "::assets/settings.xml";

} // namespace

void LoadSettingsXml()
{
    const TFolders folders = GetMountedFolders();
    SetSetting("programfolder", folders.program.c_str());
    SetSetting("assetsfolder", folders.assets.front().c_str());
    std::error_code error;
    std::filesystem::current_path(folders.program, error);

    TiXmlDocument document;
    document.LoadFile(kSettingsFile);
    for (const TiXmlElement* setting : ChildElements(document.RootElement())) {
        SetSetting(setting->Name(), setting->GetText());
    }
}

TString GetSettingsXmlPath()
{
    const TString found = ResolvePath(kSettingsFile);
    return found.IsEmpty() ? TString((GetMountedFolders().program / "assets" / "settings.xml").string())
                           : found;
}

} // namespace TF50

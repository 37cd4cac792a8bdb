#pragma once

#include "core/foundation/tstring.h"

namespace TF50 {

/// Records the settings "programfolder" and "assetsfolder", makes the program folder current, and stores each
/// child element of the root of "::assets/settings.xml" as the setting of its name. The file is optional.
void LoadSettingsXml();

/// The real path of the settings file, as a player would look for it, whether it exists or not.
TString GetSettingsXmlPath();

} // namespace TF50

#pragma once

namespace TF50 {

/// Records the settings "programfolder" and "assetsfolder", makes the program folder current, and stores each
/// child element of the root of "::assets/settings.xml" as the setting of its name. The file is optional.
void LoadSettingsXml();

} // namespace TF50

#pragma once

#include "core/foundation/tstring.h"

#include <functional>

/// The process-wide engine settings: texts under text keys. Any thread may read them.
namespace TF50 {

TString GetSetting(const TString& key, const TString& fallback = {});

/// True when the text reads as an integer other than 0.
bool GetSettingBool(const TString& key);

/// Stores the value, then tells the hook on the calling thread. Some keys act as commands there.
void SetSetting(const TString& key, const TString& value);

using TSettingHook = std::function<void(const TString& key, const TString& value)>;

/// The application object installs the one hook; an empty function removes it.
void SetSettingHook(TSettingHook hook);

/// Forgets every setting, for an engine that starts again in the same process.
void ClearSettings();

} // namespace TF50

#pragma once

#include "core/foundation/tstring.h"

#include <optional>
#include <string_view>

namespace TF50 {

/// The options of a texture name, from its "?" on; empty when it has none.
std::string_view GetOptionsText(const TString& name);

/// Whether the word occurs anywhere in the name's options, even inside another word.
bool HasOption(const TString& name, std::string_view word);

/// The text that follows a key such as "mask=" in the options, up to the next "," or "?".
std::optional<TString> GetOptionValue(const TString& name, std::string_view key);

} // namespace TF50

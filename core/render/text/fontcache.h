#pragma once

#include "core/foundation/tstring.h"

#include <memory>

namespace TF50 {

class TVectorFont;

/// The name of the font that is compiled into the program.
inline constexpr const char* kBuiltInFontName = "__DEFAULT";
/// The font that stands in for missing fonts and for missing characters.
inline constexpr const char* kFallbackFontName = "fonts/default.mvec";

/// The font of a file, read on first use. Never null: a missing file silently gives the fallback font, or
/// the built-in one when that is missing too. Main thread only.
std::shared_ptr<const TVectorFont> GetFont(const TString& name);

/// Forgets every font. Texts that are laid out keep theirs.
void ClearFonts();

} // namespace TF50

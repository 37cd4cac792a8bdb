#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TF50 {

/// The resources that the X desktop sets for its programs, one "name:\tvalue" line each (what `xrdb -query`
/// lists). Empty when the desktop sets none; nothing when no X display can be opened.
std::optional<std::string> ReadDesktopResources();

/// The density that such resources set for text and pictures, "Xft.dpi", in whole pixels per inch; nothing
/// when no line sets it to a positive number.
std::optional<int> PixelsPerInchFromResources(std::string_view resources);

} // namespace TF50

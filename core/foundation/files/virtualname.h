#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TF50 {

enum class VirtualFolder { Index, Program, User, Common, Desktop, Buffer };

/// A file or folder name of the engine, taken apart.
struct TVirtualName {
    VirtualFolder folder = VirtualFolder::Index;
    /// Relative to the folder and in the case given; parts are joined by "/" and none is empty, "." or "..".
    std::string path;

    /// Nothing for a name that would leave its folder.
    static std::optional<TVirtualName> Parse(std::string_view name);
};

/// The form in which file names are compared: ASCII letters in lower case.
std::string FoldCase(std::string_view text);

} // namespace TF50

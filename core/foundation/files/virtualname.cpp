#include "core/foundation/files/virtualname.h"

#include "core/foundation/tstring.h"

#include <algorithm>

namespace TF50 {

namespace {

constexpr std::pair<std::string_view, VirtualFolder> kPrefixes[] = {
    {"::", VirtualFolder::Program},     {"user:", VirtualFolder::User},
    {"common:", VirtualFolder::Common}, {"desktop:", VirtualFolder::Desktop},
    {"buffer:", VirtualFolder::Buffer},
};

bool RemovePrefix(std::string_view& text, std::string_view prefix)
{
    if (FoldCase(text.substr(0, prefix.size())) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

VirtualFolder RemoveFolderPrefix(std::string_view& name)
{
    for (const auto& [prefix, folder] : kPrefixes) {
        if (RemovePrefix(name, prefix)) {
            return folder;
        }
    }
    return VirtualFolder::Index;
}

std::optional<std::string> NormalizePath(std::string_view text)
{
    std::string path;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find_first_of("/\\"));
        text.remove_prefix(std::min(part.size() + 1, text.size()));
        if (part == "..") {
            if (path.empty()) {
                return std::nullopt;
            }
            const size_t slash = path.rfind('/');
            path.erase(slash == std::string::npos ? 0 : slash);
        } else if (!part.empty() && part != ".") {
            path += path.empty() ? "" : "/";
            path += part;
        }
    }
    return path;
}

std::string WithoutAssetsFolder(std::string_view path)
{
    RemovePrefix(path, "assets/");
    return FoldCase(path) == "assets" ? std::string() : std::string(path);
}

} // namespace

std::optional<TVirtualName> TVirtualName::Parse(std::string_view name)
{
    // The system would end the name at a zero byte, and so see other parts than the ones checked here.
    if (name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    name = name.substr(0, name.find('?'));
    const VirtualFolder folder = RemoveFolderPrefix(name);
    const std::optional<std::string> path = NormalizePath(name);
    if (!path) {
        return std::nullopt;
    }
    return TVirtualName{folder, folder == VirtualFolder::Index ? WithoutAssetsFolder(*path) : *path};
}

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), [](char character) {
        return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    });
    return folded;
}

} // namespace TF50

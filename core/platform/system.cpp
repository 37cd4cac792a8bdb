#include "core/platform/system.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>

namespace TF50 {
namespace {

std::mutex g_guidMutex;
std::optional<std::mt19937> g_seededGuids;

/// The folder that an environment variable names. A relative one does not count.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable)
{
    const char* const value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path GetHomeFolder()
{
    if (const auto home = FolderFromEnvironment("HOME")) {
        return *home;
    }
    const passwd* const account = getpwuid(getuid());
    return account != nullptr ? account->pw_dir : "/";
}

/// Desktops name the folder in the user's language, in a line such as XDG_DESKTOP_DIR="$HOME/Bureau".
std::filesystem::path GetConfiguredDesktop()
{
    constexpr std::string_view kPrefix = "XDG_DESKTOP_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const std::filesystem::path home = GetHomeFolder();
    std::ifstream file(FolderFromEnvironment("XDG_CONFIG_HOME").value_or(home / ".config") /
                       "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kPrefix)) {
            const std::string value = line.substr(kPrefix.size(), line.rfind('"') - kPrefix.size());
            return home / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
        }
    }
    return home / "Desktop";
}

/// The box of the desktop's toolkit does not break its lines.
constexpr size_t kErrorBoxColumns = 80;

/// Characters, not bytes, of UTF-8 text.
size_t CountCharacters(std::string_view text)
{
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

std::filesystem::path GetProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path GetDataHome()
{
    return FolderFromEnvironment("XDG_DATA_HOME").value_or(GetHomeFolder() / ".local" / "share");
}

std::filesystem::path GetDesktopFolder()
{
    const std::filesystem::path desktop = GetConfiguredDesktop();
    std::error_code error;
    return std::filesystem::is_directory(desktop, error) ? desktop : GetHomeFolder();
}

std::filesystem::path MakeTemporaryFolder(std::string_view prefix)
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string folder = (base / (std::string(prefix) + "-XXXXXX")).string();
    return mkdtemp(folder.data()) ? std::filesystem::path(folder) : std::filesystem::path();
}

bool IsOffscreen()
{
    const char* const driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "offscreen";
}

void ShowErrorBox(const std::string& caption, const std::string& text)
{
    if (!IsOffscreen()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(),
                                 BreakIntoLines(text, kErrorBoxColumns).c_str(), nullptr);
    }
}

bool IsWebAddress(const std::string& text)
{
    return text.starts_with("http://") || text.starts_with("https://");
}

std::string BreakIntoLines(std::string_view text, size_t columns)
{
    std::string lines;
    size_t lineLength = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(" \n"), text.size());
        const std::string_view word = text.substr(0, end);
        const size_t wordLength = CountCharacters(word);
        if (lineLength > 0 && lineLength + 1 + wordLength > columns) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += wordLength;
        if (end < text.size() && text[end] == '\n') {
            lines += '\n';
            lineLength = 0;
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool OpenWebAddress(const std::string& address)
{
    // The desktop's opener would as readily run a local file.
    return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

void SetClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

Guid CreateGuid()
{
    constexpr uint32_t kVersionMask = 0x0000F000;
    constexpr uint32_t kRandomVersion = 0x00004000;
    constexpr uint32_t kVariantMask = 0xC0000000;
    constexpr uint32_t kStandardVariant = 0x80000000;

    const std::lock_guard lock(g_guidMutex);
    std::random_device entropy;
    Guid guid{};
    for (uint32_t& word : guid) {
        word = g_seededGuids ? static_cast<uint32_t>((*g_seededGuids)()) : entropy();
    }
    guid[1] = (guid[1] & ~kVersionMask) | kRandomVersion;
    guid[2] = (guid[2] & ~kVariantMask) | kStandardVariant;
    return guid;
}

void SeedGuids(uint32_t seed)
{
    const std::lock_guard lock(g_guidMutex);
    g_seededGuids.emplace(seed);
}

} // namespace TF50

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace TF50 {

/// The running executable.
std::filesystem::path GetProgramPath();
/// Where programs keep this user's data: `$XDG_DATA_HOME`, or ".local/share" in the home folder.
std::filesystem::path GetDataHome();
/// The user's desktop, or the home folder when there is none.
std::filesystem::path GetDesktopFolder();
/// A new, empty folder of this process's own among the system's temporary files, or an empty path when none
/// can be made. The caller removes it.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

/// Whether the window exists only in memory, as it does in tests.
bool IsOffscreen();

/// Shows an error and waits until the player dismisses it. Does nothing without a display.
void ShowErrorBox(const std::string& caption, const std::string& text);
/// Breaks each line of the text at its spaces into lines of at most `columns` characters, for a box that
/// would otherwise stretch one line past the edge of the screen. A longer word keeps a line of its own.
std::string BreakIntoLines(std::string_view text, size_t columns);

/// Whether the text is an http or https address.
bool IsWebAddress(const std::string& text);
/// Opens a web address in the player's browser; anything else is refused.
bool OpenWebAddress(const std::string& address);

/// Puts a text on the desktop's clipboard.
void SetClipboardText(const std::string& text);

/// The 128 bits of a new random (version 4) GUID.
using Guid = std::array<uint32_t, 4>;
Guid CreateGuid();
/// Makes `CreateGuid` give the same sequence on every run, for whatever seeds itself from it.
void SeedGuids(uint32_t seed);

} // namespace TF50

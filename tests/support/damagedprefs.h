#pragma once

#include <filesystem>
#include <string_view>

namespace TF50::Test {

/// Garbles some bytes inside one value of a preferences file without a log of commits beside it, as a bad
/// sector would: up to 64 bytes of its middle, so that the database itself stays sound. False when the file
/// has no such value.
bool GarbleValue(const std::filesystem::path& file, int user, std::string_view key);

/// Overwrites whole pages of a preferences file without a log of commits beside it, as a failing disk would:
/// `count` pages from the one that holds the middle of one value. For a value larger than a page that is a
/// page of the value alone; for a small one, the page of the table that holds it among other rows. False
/// when the file has no such value.
bool OverwritePages(const std::filesystem::path& file, int user, std::string_view key, int count = 1);

/// Overwrites the first page of a preferences file, which holds its header.
void OverwriteHeader(const std::filesystem::path& file);

} // namespace TF50::Test

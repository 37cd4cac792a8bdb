#pragma once

#include <filesystem>
#include <string_view>

namespace TF50::Test {

/// Garbles some bytes inside one value of a preferences file without a log of commits beside it, as a bad
/// sector would: up to 64 bytes of its middle, so that the database itself stays sound. False when the file
/// has no such value.
bool GarbleValue(const std::filesystem::path& file, int user, std::string_view key);

} // namespace TF50::Test

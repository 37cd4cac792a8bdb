#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace TF50 {

/// The text of an XML file: the bytes themselves or, when they begin with "ZXML", a uint32 compressed size
/// and a uint32 text size, what the zlib data after that inflates to. Nothing when the compressed form is
/// damaged.
std::optional<std::string> ExpandXml(std::span<const uint8_t> file);

} // namespace TF50

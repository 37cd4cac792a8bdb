#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace TF50 {

/// Every value that a damaged preferences file still names, by its user and key, with its sealed bytes where
/// they can still be read.
using SalvagedValues = std::map<std::pair<int, std::string>, std::optional<std::string>>;

/// Reads a preferences file whose database is damaged one value at a time, going round what cannot be read,
/// and with the log of commits beside it when `withLog`. The file and what lies beside it are left as they
/// are. Empty when nothing can be read.
SalvagedValues ReadRemainingValues(const std::filesystem::path& file, bool withLog);

} // namespace TF50

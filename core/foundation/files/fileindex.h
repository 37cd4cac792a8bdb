#pragma once

#include "core/foundation/files/filelocation.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace TF50 {

/// Locations by relative path, ignoring case.
class TFileIndex {
public:
    /// Each of these overrides what was added before under the same names.
    void Add(std::string_view path, TFileLocation location);
    void AddFolder(const std::filesystem::path& folder);
    void AddPack(const std::filesystem::path& pack);

    std::optional<TFileLocation> Find(std::string_view path) const;

    /// The bare names of the files directly inside a folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    struct Entry {
        std::string path;
        /// A file of its own is kept by its real path as text, which becomes a `std::filesystem::path` only
        /// when it is looked up: taking apart the paths of a thousand files would cost every start.
        std::variant<std::string, TFileLocation> location;
    };

    std::map<std::string, Entry> m_entries;
};

} // namespace TF50

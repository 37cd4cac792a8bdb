#include "core/foundation/files/fileindex.h"

#include "core/foundation/files/diskfolder.h"
#include "core/foundation/files/packfile.h"
#include "core/foundation/files/virtualname.h"
#include "core/foundation/log.h"

#include <fstream>

namespace TF50 {

void TFileIndex::Add(std::string_view path, TFileLocation location)
{
    m_entries.insert_or_assign(FoldCase(path), Entry{std::string(path), std::move(location)});
}

void TFileIndex::AddFolder(const std::filesystem::path& folder)
{
    for (TDiskFile& file : ListDiskTree(folder)) {
        std::string key = FoldCase(file.relativePath);
        m_entries.insert_or_assign(std::move(key), Entry{std::move(file.relativePath), std::move(file.path)});
    }
}

void TFileIndex::AddPack(const std::filesystem::path& pack)
{
    std::ifstream stream(pack, std::ios::binary);
    const auto entries = ReadPackDirectory(stream);
    if (!entries) {
        Log("ERROR: The pack file %s is damaged and is left out.", pack.c_str());
        return;
    }
    for (const TPackEntry& entry : *entries) {
        Add(entry.path, TPackSlice{pack, entry.offset, entry.size});
    }
}

std::optional<TFileLocation> TFileIndex::Find(std::string_view path) const
{
    const auto found = m_entries.find(FoldCase(path));
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    const auto& location = found->second.location;
    if (const std::string* const diskPath = std::get_if<std::string>(&location)) {
        return std::filesystem::path(*diskPath);
    }
    return std::get<TFileLocation>(location);
}

std::vector<std::string> TFileIndex::List(std::string_view folder) const
{
    const std::string prefix = folder.empty() ? std::string() : FoldCase(folder) + '/';
    std::vector<std::string> names;
    for (auto entry = m_entries.lower_bound(prefix);
         entry != m_entries.end() && entry->first.starts_with(prefix); ++entry) {
        if (entry->first.find('/', prefix.size()) == std::string::npos) {
            names.push_back(entry->second.path.substr(prefix.size()));
        }
    }
    return names;
}

} // namespace TF50

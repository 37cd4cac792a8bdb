#include "core/foundation/files/diskfolder.h"

#include "core/foundation/files/virtualname.h"
#include "core/platform/folderlisting.h"

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

namespace TF50 {

namespace {

constexpr auto kWalkOptions =
    fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;

/// A range-for over a folder would report errors by exception.
template <typename Iterator, typename Filter>
std::vector<fs::path> Collect(const fs::path& folder, Filter accepts)
{
    std::vector<fs::path> paths;
    std::error_code error;
    for (Iterator entry(folder, kWalkOptions, error); !error && entry != Iterator(); entry.increment(error)) {
        if (accepts(*entry)) {
            paths.push_back(entry->path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

bool IsFile(const fs::directory_entry& entry)
{
    std::error_code error;
    return entry.is_regular_file(error);
}

/// Walks the tree by names rather than by `std::filesystem` paths, which take every name apart as they are
/// made: for a folder of a thousand files that would cost the start of the game a millisecond or more.
void AddTree(const std::string& folder, const std::string& prefix, std::vector<TDiskFile>& files)
{
    std::vector<std::pair<std::string, std::string>> folders;
    for (const FolderEntry& entry : ListFolder(folder)) {
        std::string path = folder + '/' + entry.name;
        std::string relativePath = prefix + entry.name;
        if (entry.isFolder) {
            folders.emplace_back(std::move(path), std::move(relativePath) + '/');
        } else {
            files.push_back({std::move(relativePath), std::move(path)});
        }
    }
    for (const auto& [below, belowPrefix] : folders) {
        AddTree(below, belowPrefix, files);
    }
}

fs::path MatchChild(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error)) {
        return folder / name;
    }
    const std::string wanted = FoldCase(name.native());
    const auto matches = Collect<fs::directory_iterator>(folder, [&](const fs::directory_entry& entry) {
        return FoldCase(entry.path().filename().native()) == wanted;
    });
    return matches.empty() ? folder / name : matches.front();
}

} // namespace

fs::path MatchCaseOnDisk(const fs::path& root, std::string_view relativePath)
{
    fs::path path = root;
    for (const fs::path& part : fs::path(relativePath)) {
        path = MatchChild(path, part);
    }
    return path;
}

std::vector<fs::path> ListDiskFiles(const fs::path& folder)
{
    return Collect<fs::directory_iterator>(folder, IsFile);
}

std::vector<TDiskFile> ListDiskTree(const fs::path& folder)
{
    std::vector<TDiskFile> files;
    std::string root = folder.native();
    while (root.size() > 1 && root.ends_with('/')) {
        root.pop_back();
    }
    AddTree(root, {}, files);
    std::ranges::sort(files, {}, &TDiskFile::relativePath);
    return files;
}

} // namespace TF50

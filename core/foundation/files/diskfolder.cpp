#include "core/foundation/files/diskfolder.h"

#include "core/foundation/files/virtualname.h"

#include <algorithm>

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

bool IsFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    return entry.is_directory(error);
}

/// Walks the tree by names rather than by paths, whose comparison and rebuilding would cost the start of the
/// game several milliseconds for a folder of a thousand files.
void AddTree(const fs::path& folder, const std::string& prefix, std::vector<TDiskFile>& files)
{
    std::vector<TDiskFile> folders;
    std::error_code error;
    for (fs::directory_iterator entry(folder, kWalkOptions, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string relativePath = prefix + entry->path().filename().native();
        if (IsFile(*entry)) {
            files.push_back({std::move(relativePath), entry->path()});
        } else if (IsFolder(*entry)) {
            folders.push_back({std::move(relativePath) + '/', entry->path()});
        }
    }
    for (const TDiskFile& below : folders) {
        AddTree(below.path, below.relativePath, files);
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
    AddTree(folder, {}, files);
    std::ranges::sort(files, {}, &TDiskFile::relativePath);
    return files;
}

} // namespace TF50

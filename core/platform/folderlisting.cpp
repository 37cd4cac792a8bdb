#include "core/platform/folderlisting.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

namespace TF50 {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

enum class Kind { File, Folder, Other };

Kind KindOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return Kind::Other;
    }
    if (S_ISREG(status.st_mode)) {
        return Kind::File;
    }
    return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

} // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(folder.c_str()));
    if (!directory) {
        return entries;
    }
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // The folder's own record tells most kinds without a look at the file; a link or a file system that
        // keeps no kinds needs one.
        Kind kind = Kind::Other;
        if (entry->d_type == DT_REG) {
            kind = Kind::File;
        } else if (entry->d_type == DT_DIR) {
            kind = Kind::Folder;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            kind = KindOf(folder + '/' + entry->d_name);
        }
        if (kind != Kind::Other) {
            entries.push_back({std::string(name), kind == Kind::Folder});
        }
    }
    return entries;
}

} // namespace TF50

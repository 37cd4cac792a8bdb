#include "core/foundation/files/filesystem.h"

#include "core/foundation/files/filelocator.h"
#include "core/foundation/files/virtualname.h"

#include <algorithm>

namespace TF50 {

namespace {

TString RealPathOf(const std::optional<TFileLocation>& location)
{
    const auto* path = location ? std::get_if<std::filesystem::path>(&*location) : nullptr;
    return path ? TString(path->native()) : TString();
}

} // namespace

bool FileExists(const TString& name)
{
    return TFileLocator::Instance().Find(name).has_value();
}

TString ResolvePath(const TString& name)
{
    return RealPathOf(TFileLocator::Instance().Find(name));
}

TString ResolveWritePath(const TString& name)
{
    return RealPathOf(TFileLocator::Instance().PrepareWrite(name));
}

std::vector<TString> ListFiles(const TString& folder)
{
    std::string prefix(folder.View());
    std::ranges::replace(prefix, '\\', '/');
    if (!prefix.empty() && !prefix.ends_with('/') && !prefix.ends_with(':')) {
        prefix += '/';
    }
    std::vector<TString> names;
    for (const std::string& name : TFileLocator::Instance().List(prefix)) {
        names.emplace_back(prefix + name);
    }
    return names;
}

bool NextFileInFolder(const TString& folder, TString& name)
{
    const std::vector<TString> names = ListFiles(folder);
    const auto next = std::ranges::upper_bound(names, FoldCase(name), {},
                                               [](const TString& listed) { return FoldCase(listed); });
    if (next == names.end()) {
        return false;
    }
    name = *next;
    return true;
}

void RegisterMemoryFile(const TString& name, std::span<const uint8_t> data)
{
    TFileLocator::Instance().AddProgramData(name, data);
}

} // namespace TF50

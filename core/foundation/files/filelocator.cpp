#include "core/foundation/files/filelocator.h"

#include "core/foundation/files/diskfolder.h"
#include "core/foundation/files/virtualname.h"
#include "core/platform/system.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace TF50 {

namespace {

/// Fills in the defaults, and makes the paths independent of the current folder.
TFolders Complete(TFolders folders)
{
    if (folders.program.empty()) {
        folders.program = GetProgramPath().parent_path();
    }
    if (folders.assets.empty()) {
        folders.assets = {MatchCaseOnDisk(folders.program, "assets")};
    }
    std::error_code error;
    for (fs::path* folder : {&folders.program, &folders.user, &folders.common, &folders.desktop}) {
        *folder = fs::absolute(*folder, error);
    }
    for (fs::path& folder : folders.assets) {
        folder = fs::absolute(folder, error);
    }
    return folders;
}

std::vector<fs::path> FindPacks(const TFolders& folders)
{
    std::vector<fs::path> places(folders.assets.rbegin(), folders.assets.rend());
    places.push_back(folders.program);

    std::vector<fs::path> packs;
    for (const fs::path& place : places) {
        std::ranges::copy_if(ListDiskFiles(place), std::back_inserter(packs), [](const fs::path& file) {
            return FoldCase(file.extension().native()) == ".cvp";
        });
    }
    std::ranges::stable_sort(packs, {},
                             [](const fs::path& pack) { return FoldCase(pack.filename().native()); });
    return packs;
}

TFileIndex IndexAssets(const TFolders& folders)
{
    TFileIndex index;
    std::for_each(folders.assets.rbegin(), folders.assets.rend(),
                  [&](const fs::path& folder) { index.AddFolder(folder); });
    return index;
}

TFileIndex IndexDataAndPacks(const TFolders& folders)
{
    TFileIndex index;
    for (const fs::path& pack : FindPacks(folders)) {
        index.AddPack(pack);
    }
    index.AddFolder(folders.common);
    index.AddFolder(folders.user);
    return index;
}

void SortAndDropRepeats(std::vector<std::string>& names)
{
    std::ranges::stable_sort(names, {}, FoldCase);
    const auto repeats = std::ranges::unique(names, {}, FoldCase);
    names.erase(repeats.begin(), repeats.end());
}

} // namespace

TFileLocator::TFileLocator() : m_folders(Complete({})) {}

TFileLocator& TFileLocator::Instance()
{
    static TFileLocator instance;
    return instance;
}

void TFileLocator::Mount(TFolders folders)
{
    Unmount();
    {
        const std::scoped_lock lock(m_mutex);
        m_folders = Complete(std::move(folders));
        std::error_code error;
        fs::create_directories(m_folders.user, error);
        fs::create_directories(m_folders.common, error);
    }
    Refresh();
}

void TFileLocator::Unmount()
{
    const std::scoped_lock lock(m_mutex);
    m_folders = Complete({});
    m_assets = {};
    m_dataAndPacks = {};
    m_buffers = {};
}

void TFileLocator::Refresh()
{
    // The walk runs unlocked: it is slow, and it may write to the log.
    const TFolders folders = GetFolders();
    TFileIndex assets = IndexAssets(folders);
    TFileIndex dataAndPacks = IndexDataAndPacks(folders);

    const std::scoped_lock lock(m_mutex);
    m_assets = std::move(assets);
    m_dataAndPacks = std::move(dataAndPacks);
}

TFolders TFileLocator::GetFolders() const
{
    const std::scoped_lock lock(m_mutex);
    return m_folders;
}

void TFileLocator::AddProgramData(std::string_view name, std::span<const uint8_t> data)
{
    if (const auto parsed = TVirtualName::Parse(name)) {
        const std::scoped_lock lock(m_mutex);
        m_programData.Add(parsed->path, data);
    }
}

std::optional<TFileLocation> TFileLocator::Find(std::string_view name) const
{
    const auto parsed = TVirtualName::Parse(name);
    if (!parsed) {
        return std::nullopt;
    }
    const std::scoped_lock lock(m_mutex);
    if (parsed->folder == VirtualFolder::Index) {
        return FindIndexed(parsed->path);
    }
    if (parsed->folder == VirtualFolder::Buffer) {
        return m_buffers.Find(parsed->path);
    }
    std::error_code error;
    const auto path = RealPath(*parsed);
    return path && fs::is_regular_file(*path, error) ? path : std::nullopt;
}

std::optional<TFileLocation> TFileLocator::PrepareWrite(std::string_view name) const
{
    const auto parsed = TVirtualName::Parse(name);
    if (!parsed || parsed->path.empty() || parsed->folder == VirtualFolder::Program) {
        return std::nullopt;
    }
    if (parsed->folder == VirtualFolder::Buffer) {
        return std::make_shared<std::vector<uint8_t>>();
    }
    const std::scoped_lock lock(m_mutex);
    const auto path = RealPath(*parsed);
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    return error ? std::nullopt : path;
}

void TFileLocator::NoteWritten(std::string_view name, const TFileLocation& location)
{
    const auto parsed = TVirtualName::Parse(name);
    if (!parsed || parsed->folder == VirtualFolder::Desktop) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    TFileIndex& index = parsed->folder == VirtualFolder::Buffer ? m_buffers : m_dataAndPacks;
    index.Add(parsed->path, location);
}

std::vector<std::string> TFileLocator::List(std::string_view folder) const
{
    const auto parsed = TVirtualName::Parse(folder);
    if (!parsed) {
        return {};
    }
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> names;
    if (parsed->folder == VirtualFolder::Index) {
        for (const TFileIndex* index : {&m_assets, &m_dataAndPacks, &m_programData}) {
            std::ranges::move(index->List(parsed->path), std::back_inserter(names));
        }
    } else if (parsed->folder == VirtualFolder::Buffer) {
        names = m_buffers.List(parsed->path);
    } else if (const auto path = RealPath(*parsed)) {
        for (const fs::path& file : ListDiskFiles(*path)) {
            names.push_back(file.filename());
        }
    }
    SortAndDropRepeats(names);
    return names;
}

std::optional<fs::path> TFileLocator::RealPath(const TVirtualName& name) const
{
    const fs::path* root = &m_folders.user;
    if (name.folder == VirtualFolder::Program) {
        root = &m_folders.program;
    } else if (name.folder == VirtualFolder::Common) {
        root = &m_folders.common;
    } else if (name.folder == VirtualFolder::Desktop) {
        root = &m_folders.desktop;
    }
    return root->empty() ? std::nullopt : std::optional(MatchCaseOnDisk(*root, name.path));
}

std::optional<TFileLocation> TFileLocator::FindIndexed(std::string_view path) const
{
    for (const TFileIndex* index : {&m_assets, &m_dataAndPacks, &m_programData}) {
        if (auto location = index->Find(path)) {
            return location;
        }
    }
    return std::nullopt;
}

} // namespace TF50

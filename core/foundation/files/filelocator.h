#pragma once

#include "core/foundation/files/fileindex.h"
#include "core/foundation/files/mount.h"

#include <mutex>

namespace TF50 {

struct TVirtualName;

/// The process-wide state of the file layer: it turns virtual names into locations, for any thread.
class TFileLocator {
public:
    static TFileLocator& Instance();

    void Mount(TFolders folders);
    void Unmount();
    void Refresh();
    TFolders GetFolders() const;

    void AddProgramData(std::string_view name, std::span<const uint8_t> data);

    std::optional<TFileLocation> Find(std::string_view name) const;

    /// Where a new file of this name belongs, with the folders on the way made.
    std::optional<TFileLocation> PrepareWrite(std::string_view name) const;
    /// Makes a file that was just created findable.
    void NoteWritten(std::string_view name, const TFileLocation& location);

    /// The bare names of the files directly inside a folder, in name order.
    std::vector<std::string> List(std::string_view folder) const;

private:
    TFileLocator();

    std::optional<std::filesystem::path> RealPath(const TVirtualName& name) const;
    std::optional<TFileLocation> FindIndexed(std::string_view path) const;

    mutable std::mutex m_mutex;
    TFolders m_folders;
    /// In falling precedence.
    TFileIndex m_assets;
    TFileIndex m_dataAndPacks;
    TFileIndex m_programData;

    TFileIndex m_buffers;
};

} // namespace TF50

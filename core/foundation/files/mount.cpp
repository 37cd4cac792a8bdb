#include "core/foundation/files/mount.h"

#include "core/foundation/files/filelocator.h"

namespace TF50 {

void MountFolders(TFolders folders)
{
    TFileLocator::Instance().Mount(std::move(folders));
}

void UnmountFolders()
{
    TFileLocator::Instance().Unmount();
}

void RefreshFileIndex()
{
    TFileLocator::Instance().Refresh();
}

TFolders GetMountedFolders()
{
    return TFileLocator::Instance().GetFolders();
}

} // namespace TF50

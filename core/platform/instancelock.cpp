#include "core/platform/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

namespace TF50 {
namespace {

constexpr const char* kLockFileName = "instance.lock";
/// The lock file is empty; a knock makes it this long.
constexpr off_t kKnockSize = 1;

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    m_file = open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file >= 0) {
        m_heldElsewhere = flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        std::ignore = ftruncate(m_file, m_heldElsewhere ? kKnockSize : 0);
    }
}

InstanceLock::~InstanceLock()
{
    if (m_file >= 0) {
        close(m_file);
    }
}

bool InstanceLock::TakeKnock()
{
    return m_file >= 0 && lseek(m_file, 0, SEEK_END) > 0 && ftruncate(m_file, 0) == 0;
}

} // namespace TF50

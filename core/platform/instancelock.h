#pragma once

#include <filesystem>

namespace TF50 {

/// Lets only one process at a time use a data folder. The system drops the lock when its process ends,
/// however that happens.
class InstanceLock {
public:
    /// Takes the lock or, when another process holds it, knocks on that one's door.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// False also where the folder cannot be locked at all, which must not keep anybody from playing.
    bool IsHeldElsewhere() const { return m_heldElsewhere; }

    /// Whether another process has tried to take the lock since the last call.
    bool TakeKnock();

private:
    int m_file = -1;
    bool m_heldElsewhere = false;
};

} // namespace TF50

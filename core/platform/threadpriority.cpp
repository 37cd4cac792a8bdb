#include "core/platform/threadpriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace TF50 {

void AdjustThreadPriority(int steps)
{
    constexpr int kNicenessPerStep = 5;

    // Linux keeps a niceness for each thread.
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) - steps * kNicenessPerStep);
}

} // namespace TF50

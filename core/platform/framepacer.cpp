#include "core/platform/framepacer.h"

#include <algorithm>
#include <thread>

namespace TF50 {

void FramePacer::WaitForNextFrame(std::chrono::milliseconds frameTime)
{
    // Counting from the planned start keeps oversleeping from adding up; a slow frame earns no credit.
    m_frameStart = std::max(m_frameStart + frameTime, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_frameStart);
}

} // namespace TF50

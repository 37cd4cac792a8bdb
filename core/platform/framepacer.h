#pragma once

#include <chrono>

namespace TF50 {

/// Keeps a loop from spinning by sleeping out what each frame leaves of its time. It costs nothing where the
/// frame has already waited for the display's refresh.
class FramePacer {
public:
    void WaitForNextFrame(std::chrono::milliseconds frameTime);

private:
    std::chrono::steady_clock::time_point m_frameStart = std::chrono::steady_clock::now();
};

} // namespace TF50

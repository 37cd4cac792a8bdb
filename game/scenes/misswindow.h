#pragma once

#include <cstdint>

namespace ZKT::Nuvra {

/// Tells random clicking from searching. A miss opens a window of three seconds; the fifth further miss
/// inside it is one too many.
class MissWindow {
public:
    static constexpr uint32_t kDurationMs = 3000;
    static constexpr int kFurtherMisses = 5;
    /// From this height down the screen is the status bar's, and no click there is a miss.
    static constexpr int kStatusBarTop = 653;

    /// The time that the window follows: the clock of the top modal window, in milliseconds.
    static uint32_t Now();

    /// True for the miss that is one too many, which also closes the window.
    bool CountMiss(uint32_t now);
    /// Closes the window once its time is over. Until then a late miss neither counts nor opens a new one.
    void Update(uint32_t now);
    void Close();

private:
    uint32_t m_deadline = 0; // 0 while no window is open
    int m_count = 0;
};

} // namespace ZKT::Nuvra

#pragma once

#include <functional>

namespace TF50 {

class TPlatform;
struct TEvent;

/// What a game hands to the engine. Each callback starts out doing what a game of nothing but windows needs.
struct TEngineCallbacks {
    TEngineCallbacks();

    /// Called once when the engine is up. Returning false shuts down without running a frame.
    std::function<bool(TPlatform&)> init;
    /// Called for each event. Returning false quits.
    std::function<bool(const TEvent&)> event;
    std::function<void()> draw;
    /// Called once per frame, with the seconds since the last one.
    std::function<void(float)> update;
    /// Called once before the engine goes down, whatever `init` answered.
    std::function<void()> shutdown;
};

/// Starts the engine, runs frames until the game quits, and returns the process's exit code.
/// The settings "publisher" and "gamename" must name the data folder by now.
int EngineMain(int argc, const char* const* argv, const TEngineCallbacks& callbacks);

} // namespace TF50

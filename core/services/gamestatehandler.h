#pragma once

/// Observes the game state and may answer for it. Plug-in modules implement this class, so this header stands
/// alone and the order of the virtual functions must never change. All texts are UTF-8.
class TGameStateHandler {
public:
    virtual ~TGameStateHandler() = default;

    /// Told of every change. Returning true keeps the change from the handlers that were registered later.
    virtual bool SetState(const char* name, const char* value) = 0;
    /// The text to report for a key, given the one reported so far. A text of the handler's own must stay
    /// valid until its next call.
    virtual const char* GetState(const char* /*name*/, const char* current) { return current; }

    virtual bool QueryRestartMode() { return false; }
    virtual bool QueryJumpToMenu() { return false; }
    virtual bool QueryMuteGame() { return false; }
    virtual bool QueryPaused() { return false; }

    /// Called once, just before the handler is destroyed.
    virtual void Finish() { m_finished = true; }

protected:
    bool m_finished = false;
};

/// A plug-in module is a shared object with ".cvmod" in its name, at the top of the assets folder or of a
/// data folder, that defines these two functions.
extern "C" {
/// Called once at start-up. A module that returns null is unloaded again.
[[gnu::visibility("default")]] TGameStateHandler* CreateHandler();
/// Called at shutdown, in place of `Finish` and the destructor.
[[gnu::visibility("default")]] void DestroyHandler(TGameStateHandler* handler);
}

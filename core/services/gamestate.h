#pragma once

#include "core/foundation/tstring.h"
#include "core/script/binding.h"
#include "core/services/gamestatehandler.h"

#include <map>
#include <memory>

namespace TF50 {

/// The process-wide store of texts under text keys, through which the game and its scripts tell a chain of
/// handlers (metrics, portal, plug-ins) what is going on. Main thread only.
class TGameState {
public:
    /// Creates the store when it is first asked for; null while there is no application object.
    static TGameState* Instance();

    /// Offers the store to the window-system script.
    TGameState();

    /// Stores the value, then offers it to each handler until one consumes it. A name that begins with "++"
    /// counts the key up by one instead. The key "mute", if no handler consumes it, silences the sound.
    void SetState(const TString& name, const TString& value);
    void SetStateInt(const TString& name, int32_t number);
    /// The stored value, as amended by each handler in turn.
    TString GetState(const TString& name) const;

    /// A handler may take being asked as the request having been served.
    bool QueryMuteGame() const;
    bool QueryRestartMode() const;
    bool QueryJumpToMenu() const;

private:
    void Store(const TString& name, const TString& value);
    void ApplyMute(bool mute);

    std::map<TString, TString> m_values;
    float m_savedVolume = 0;
    TScriptBindings m_bindings;
};

/// Appends a handler to the chain, which exists before the store does.
void RegisterGameStateHandler(std::shared_ptr<TGameStateHandler> handler);

/// Finishes and destroys the handlers, in the order of their registration, and then the store.
void ReleaseGameState();

} // namespace TF50

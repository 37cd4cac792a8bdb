#pragma once

#include "core/foundation/tstring.h"
#include "core/services/gamestatehandler.h"

namespace TF50 {

/// Turns game-state keys such as "score", "pause" and "gameover" into operations of the portal link, and
/// answers the game's queries with what the host has asked for.
class TMsnZylomHandler final : public TGameStateHandler {
public:
    bool SetState(const char* name, const char* value) override;
    /// Answers for "systemmode" and "restartbutton".
    const char* GetState(const char* name, const char* current) override;
    bool QueryRestartMode() override;
    bool QueryJumpToMenu() override;
    bool QueryMuteGame() override;
    bool QueryPaused() override;

private:
    void ReadCommandLine(const TString& text);
    const char* GetSystemMode(const char* current) const;

    bool m_isAol = false;
};

} // namespace TF50

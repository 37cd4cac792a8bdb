#pragma once

#include "core/foundation/tstring.h"
#include "core/platform/sharedlibrary.h"
#include "core/services/gamestatehandler.h"

#include <memory>

namespace TF50 {

/// Stands in the handler chain for a plug-in module, and forwards everything but `Finish` to the module's own
/// handler.
class TDllGameState final : public TGameStateHandler {
public:
    /// Loads the module of that virtual name and has it create its handler.
    bool Load(const TString& name);

    bool SetState(const char* name, const char* value) override;
    const char* GetState(const char* name, const char* current) override;
    bool QueryRestartMode() override;
    bool QueryJumpToMenu() override;
    bool QueryMuteGame() override;
    bool QueryPaused() override;

private:
    /// First, so that the module's code outlives its handler.
    SharedLibrary m_library;
    std::unique_ptr<TGameStateHandler, decltype(&DestroyHandler)> m_handler{nullptr, nullptr};
};

/// Adds the handlers of the ".cvmod" files at the top of the file index to the chain, in name order. A module
/// that does not load is left out.
void LoadGameStateModules();

} // namespace TF50

#include "core/services/dllgamestate.h"

#include "core/foundation/files/filesystem.h"
#include "core/services/gamestate.h"

#include <utility>

namespace TF50 {
namespace {

constexpr std::string_view kModuleMark = ".cvmod";
/// The metrics collector is built in, and a second one would write every line twice.
constexpr std::string_view kMetricsModule = "vistrel.cvmod";

} // namespace

bool TDllGameState::Load(const TString& name)
{
    m_handler.reset();
    const TString path = ResolvePath(name);
    if (path.IsEmpty() || !m_library.Open(path.Str())) {
        return false;
    }
    const auto create = m_library.Find<decltype(CreateHandler)>("CreateHandler");
    const auto destroy = m_library.Find<decltype(DestroyHandler)>("DestroyHandler");
    if (create != nullptr && destroy != nullptr) {
        m_handler = {create(), destroy};
    }
    return m_handler != nullptr;
}

bool TDllGameState::SetState(const char* name, const char* value)
{
    return m_handler && m_handler->SetState(name, value);
}

const char* TDllGameState::GetState(const char* name, const char* current)
{
    return m_handler ? m_handler->GetState(name, current) : current;
}

bool TDllGameState::QueryRestartMode()
{
    return m_handler && m_handler->QueryRestartMode();
}

bool TDllGameState::QueryJumpToMenu()
{
    return m_handler && m_handler->QueryJumpToMenu();
}

bool TDllGameState::QueryMuteGame()
{
    return m_handler && m_handler->QueryMuteGame();
}

bool TDllGameState::QueryPaused()
{
    return m_handler && m_handler->QueryPaused();
}

void LoadGameStateModules()
{
    for (const TString& name : ListFiles("")) {
        if (!name.Contains(kModuleMark) || name == kMetricsModule) {
            continue;
        }
        if (auto module = std::make_shared<TDllGameState>(); module->Load(name)) {
            RegisterGameStateHandler(std::move(module));
        }
    }
}

} // namespace TF50

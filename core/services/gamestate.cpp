#include "core/services/gamestate.h"

#include "core/foundation/platform.h"
#include "core/sound/soundmanager.h"

#include <functional>
#include <utility>
#include <vector>

namespace TF50 {
namespace {

constexpr std::string_view kIncrementPrefix = "++";
constexpr const char* kMuteKey = "mute";

std::unique_ptr<TGameState> g_store;
std::vector<std::shared_ptr<TGameStateHandler>> g_handlers;

/// Asks the handlers in order until one says yes. They may register others meanwhile.
template <class Question>
bool AnyHandler(Question question)
{
    // By index, since a new handler may move the vector.
    for (size_t index = 0; index < g_handlers.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (const auto handler = g_handlers[index]; handler && std::invoke(question, *handler)) {
            return true;
        }
    }
    return false;
}

} // namespace

TGameState* TGameState::Instance()
{
    if (!g_store && TPlatform::Instance() != nullptr) {
        g_store = std::make_unique<TGameState>();
    }
    return g_store.get();
}

TGameState::TGameState()
{
    m_bindings.Bind("GetState", this, &TGameState::GetState);
    m_bindings.Bind("_SetState", this, &TGameState::SetState);
    m_bindings.Bind("QueryMuteGame", this, &TGameState::QueryMuteGame);
    m_bindings.Bind("QueryRestartMode", this, &TGameState::QueryRestartMode);
    m_bindings.Bind("QueryJumpToMenu", this, &TGameState::QueryJumpToMenu);
}

void TGameState::SetState(const TString& name, const TString& value)
{
    if (name.StartsWith(kIncrementPrefix)) {
        const TString counter = name.View().substr(kIncrementPrefix.size());
        Store(counter, std::to_string(int64_t{GetState(counter).ToInt()} + 1));
    } else {
        Store(name, value);
    }
}

void TGameState::SetStateInt(const TString& name, int32_t number)
{
    SetState(name, std::to_string(number));
}

TString TGameState::GetState(const TString& name) const
{
    const auto entry = m_values.find(name);
    TString result = entry != m_values.end() ? entry->second : TString();
    AnyHandler([&](TGameStateHandler& handler) {
        result = TString(handler.GetState(name.CStr(), result.CStr()));
        return false;
    });
    return result;
}

bool TGameState::QueryMuteGame() const
{
    return AnyHandler(&TGameStateHandler::QueryMuteGame) || GetState(kMuteKey).ToInt() != 0;
}

bool TGameState::QueryRestartMode() const
{
    return AnyHandler(&TGameStateHandler::QueryRestartMode);
}

bool TGameState::QueryJumpToMenu() const
{
    return AnyHandler(&TGameStateHandler::QueryJumpToMenu);
}

void TGameState::Store(const TString& name, const TString& value)
{
    const TString previous = std::exchange(m_values[name], value);
    const bool consumed =
        AnyHandler([&](TGameStateHandler& handler) { return handler.SetState(name.CStr(), value.CStr()); });
    const bool isOn = value.ToInt() != 0;
    if (!consumed && name == kMuteKey && isOn != (previous.ToInt() != 0)) {
        ApplyMute(isOn);
    }
}

void TGameState::ApplyMute(bool mute)
{
    TSoundManager* const sound = TSoundManager::Instance();
    if (sound == nullptr) {
        return;
    }
    if (mute) {
        m_savedVolume = sound->GetGroupVolume(TSoundManager::kAllGroups);
        sound->SetVolume(0);
    } else {
        sound->SetVolume(std::exchange(m_savedVolume, 0.0f));
    }
}

void RegisterGameStateHandler(std::shared_ptr<TGameStateHandler> handler)
{
    g_handlers.push_back(std::move(handler));
}

void ReleaseGameState()
{
    // The store outlives the handlers, which may still read it as they finish. By index, since a finishing
    // handler may register another.
    for (size_t index = 0; index < g_handlers.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (const auto handler = std::exchange(g_handlers[index], nullptr)) {
            handler->Finish();
        }
    }
    g_handlers.clear();
    g_store.reset();
}

} // namespace TF50

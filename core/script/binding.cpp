#include "core/script/binding.h"

#include "core/script/luastate.h"
#include "core/script/script.h"

#include <algorithm>

namespace TF50 {

struct TScriptBindings::Binding {
    TString name;
    /// Shared with a call that is under way, which may replace the function or destroy its owner.
    std::shared_ptr<TNativeFunction> function;
};

TScriptBindings::TScriptBindings() = default;

TScriptBindings::TScriptBindings(const TScript& script) : m_privateState(script.m_state) {}

TScriptBindings::~TScriptBindings() = default;

void TScriptBindings::Unbind(const TString& name)
{
    std::erase_if(m_bindings, [&](const auto& binding) { return binding->name == name; });
}

void TScriptBindings::Clear()
{
    m_bindings.clear();
}

void TScriptBindings::Rebind()
{
    for (const auto& binding : m_bindings) {
        Publish(binding);
    }
}

void TScriptBindings::BindNative(const TString& name, TNativeFunction function)
{
    const auto found = std::ranges::find_if(m_bindings, [&](const auto& each) { return each->name == name; });
    const auto binding =
        found != m_bindings.end() ? *found : m_bindings.emplace_back(std::make_shared<Binding>());
    *binding = {name, std::make_shared<TNativeFunction>(std::move(function))};
    Publish(binding);
}

void TScriptBindings::Publish(const std::shared_ptr<Binding>& binding) const
{
    std::shared_ptr<TLuaState> state;
    if (m_privateState) {
        state = m_privateState->lock();
    } else if (const TScript* script = GetWindowScript()) {
        state = script->m_state;
    }
    if (!state) {
        return;
    }

    const auto callUnlessExpired = [weak = std::weak_ptr(binding)](TLuaArguments arguments) -> TLuaResults {
        if (weak.expired()) {
            return {};
        }
        const auto function = weak.lock()->function;
        return (*function)(arguments);
    };
    state->GetGlobals().Set(binding->name, state->CreateFunction(callUnlessExpired));
}

} // namespace TF50

#pragma once

#include "core/script/nativefunction.h"

#include <memory>
#include <vector>

namespace TF50 {

class TScript;

/// The script functions that one object offers. Keep it as a member of that object: when it goes, its
/// functions expire, and a script that still calls one gets nothing. A function that somebody else has since
/// bound under the same name is not affected.
///
///     m_bindings.Bind("SetUserName", this, &Settings::SetUserName);
///     m_bindings.Bind("IsOpen", [this] { return m_open; });
class TScriptBindings {
public:
    /// Binds in the window-system script; without one, binding does nothing.
    TScriptBindings();
    explicit TScriptBindings(const TScript& script);
    TScriptBindings(const TScriptBindings&) = delete;
    TScriptBindings& operator=(const TScriptBindings&) = delete;
    ~TScriptBindings();

    /// Makes the function the global of that name, replacing what was there.
    template <class Function>
    void Bind(const TString& name, Function function)
    {
        BindNative(name, MakeNativeFunction(std::move(function)));
    }

    template <class Object, class Member>
    void Bind(const TString& name, Object* object, Member member)
    {
        BindNative(name, MakeNativeFunction(member, object));
    }

    /// Lets one function, or all, expire now.
    void Unbind(const TString& name);
    void Clear();

    /// Takes back every name, also those that others have bound since.
    void Rebind();

private:
    struct Binding;

    void BindNative(const TString& name, TNativeFunction function);
    void Publish(const std::shared_ptr<Binding>& binding) const;

    std::optional<std::weak_ptr<TLuaState>> m_privateState;
    std::vector<std::shared_ptr<Binding>> m_bindings;
};

} // namespace TF50

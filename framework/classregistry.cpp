#include "framework/classregistry.h"

#include "core/script/script.h"
#include "framework/display/displayobject.h"

#include <map>

namespace ZKT::Core {
namespace {

std::map<TString, Creator>& ClassRegistry()
{
    static std::map<TString, Creator> registry;
    return registry;
}

/// A constructor only prepares its table. The closure it answers builds the object, once the parent exists.
void DefineConstructor(TScript& script, const TString& name)
{
    const TString quoted = QuoteLuaString(name);
    script.DoLuaString("_G[" + quoted + "] = function(t) t.typename = " + quoted +
                       "; ZktCreating(t); return function() DoDisplayObject(t) end end");
}

void BorrowButtonBuilders(TScript& script, const TString& name)
{
    script.SetGlobal("Creating" + name, script.GetGlobal("CreatingZktButton"));
    script.SetGlobal("Make" + name, script.GetGlobal("MakeZktButton"));
}

} // namespace

void RegisterClass(const TString& name, Creator creator, ClassRole role)
{
    ClassRegistry()[name] = creator;
    if (TScript* const script = GetWindowScript()) {
        DefineConstructor(*script, name);
        if (role == ClassRole::Button) {
            BorrowButtonBuilders(*script, name);
        }
    }
}

void RegisterClasses(std::span<const ScriptClass> classes)
{
    for (const auto& [name, creator, role] : classes) {
        RegisterClass(name, creator, role);
    }
}

void UnregisterClass(const TString& name)
{
    TScript* const script = GetWindowScript();
    if (ClassRegistry().erase(name) != 0 && script) {
        script->SetGlobal(name, nullptr);
    }
}

Creator GetClassCreator(const TString& name)
{
    const auto found = ClassRegistry().find(name);
    return found != ClassRegistry().end() ? found->second : nullptr;
}

std::unique_ptr<DisplayObject> CreateDisplayObjectByName(const TString& name)
{
    return CreateFromCreator<DisplayObject>(GetClassCreator(name));
}

} // namespace ZKT::Core

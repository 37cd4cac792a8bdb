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
/// One chunk defines the constructors of a whole table of classes: compiling one for each of the hundred
/// classes that the game registers would cost its start a millisecond.
void DefineConstructors(TScript& script, std::span<const ScriptClass> classes)
{
    TString text = "local function Define(name) _G[name] = function(t) t.typename = name; ZktCreating(t); "
                   "return function() DoDisplayObject(t) end end end\n";
    for (const ScriptClass& each : classes) {
        text += "Define(" + QuoteLuaString(each.name) + ")\n";
    }
    script.DoLuaString(text);
}

void BorrowButtonBuilders(TScript& script, const TString& name)
{
    script.SetGlobal("Creating" + name, script.GetGlobal("CreatingZktButton"));
    script.SetGlobal("Make" + name, script.GetGlobal("MakeZktButton"));
}

} // namespace

void RegisterClass(const TString& name, Creator creator, ClassRole role)
{
    const ScriptClass entry{name.CStr(), creator, role};
    RegisterClasses({&entry, 1});
}

void RegisterClasses(std::span<const ScriptClass> classes)
{
    for (const auto& [name, creator, role] : classes) {
        ClassRegistry()[name] = creator;
    }
    TScript* const script = GetWindowScript();
    if (!script) {
        return;
    }
    DefineConstructors(*script, classes);
    for (const auto& [name, creator, role] : classes) {
        if (role == ClassRole::Button) {
            BorrowButtonBuilders(*script, name);
        }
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

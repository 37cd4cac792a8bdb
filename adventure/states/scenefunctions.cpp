#include "adventure/states/scenefunctions.h"

#include "adventure/states/navigationlevel.h"
#include "core/script/binding.h"

namespace ZKT::FreeNavigationLibrary::States {
namespace {

NavigationLevel* ParentOf(const NavigationLevel* level)
{
    return level ? level->GetParent() : nullptr;
}

void PushIntoTopMostScene(const TString& scriptPath, bool snapshot)
{
    if (NavigationLevel* const current = NavigationLevel::Current()) {
        current->OpenScene(scriptPath, snapshot);
    }
}

void PushAboveTopMostScene(const TString& scriptPath, bool snapshot)
{
    if (NavigationLevel* const parent = ParentOf(NavigationLevel::Current())) {
        parent->PushScene(scriptPath, snapshot);
    }
}

void SwapTopMostScene(const TString& scriptPath, bool snapshot)
{
    if (NavigationLevel* const parent = ParentOf(NavigationLevel::Current())) {
        parent->SwapScene(scriptPath, snapshot);
    }
}

void SwapTopMostSceneParent(const TString& scriptPath, bool snapshot)
{
    if (NavigationLevel* const grandparent = ParentOf(ParentOf(NavigationLevel::Current()))) {
        grandparent->SwapScene(scriptPath, snapshot);
    }
}

/// With a name, only a scene of that name is popped. A level on the game's own stack leaves that stack.
void PopTopMostScene(const TString& sceneName)
{
    NavigationLevel* const current = NavigationLevel::Current();
    if (current && (sceneName.IsEmpty() || sceneName == current->GetSceneName())) {
        current->PopWithTransition();
    }
}

void PopTopMostSceneParent()
{
    if (NavigationLevel* const parent = ParentOf(NavigationLevel::Current())) {
        parent->PopWithTransition();
    }
}

void InformParentImDone()
{
    if (NavigationLevel* const current = NavigationLevel::Current()) {
        current->InformParentImDone();
    }
}

} // namespace

void BindSceneFunctions(TScriptBindings& bindings)
{
    bindings.Bind("PushIntoTopMostScene_C", &PushIntoTopMostScene);
    bindings.Bind("PushAboveTopMostScene_C", &PushAboveTopMostScene);
    bindings.Bind("SwapTopMostScene_C", &SwapTopMostScene);
    bindings.Bind("SwapTopMostSceneParent_C", &SwapTopMostSceneParent);
    bindings.Bind("PopTopMostScene_C", &PopTopMostScene);
    bindings.Bind("PopTopMostSceneParent_C", &PopTopMostSceneParent);
    bindings.Bind("InformParentImDone", &InformParentImDone);
}

TString SceneGetChildrenName()
{
    const NavigationLevel* const current = NavigationLevel::Current();
    return current ? current->GetScriptPath() : "StateMainMenu";
}

} // namespace ZKT::FreeNavigationLibrary::States

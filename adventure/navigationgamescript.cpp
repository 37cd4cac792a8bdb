// What the navigation game offers to scripts: functions, display classes and the types of events and
// handlers.

#include "adventure/bitmapmesh.h"
#include "adventure/effects/fxcontainer.h"
#include "adventure/events/interactioneventluacommand.h"
#include "adventure/events/interactioneventmanager.h"
#include "adventure/events/timedeventmovieclip.h"
#include "adventure/events/timedpopup.h"
#include "adventure/events/timedthought.h"
#include "adventure/interactivemovieclip.h"
#include "adventure/mouse/interactionmouseeventclickdropitem.h"
#include "adventure/navigationgame.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/states/scenefunctions.h"
#include "adventure/thought.h"
#include "core/foundation/platform.h"
#include "core/script/binding.h"
#include "core/script/script.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

using States::InteractiveLevel;
using States::NavigationLevel;

constexpr const char* kNavigationScript = "zkt/zktnavigation.lua";

/// The argument of "InsertNavigationLevel".
constexpr int kInsertBySwap = 0;
constexpr int kInsertByPush = 1;

constexpr Core::ScriptClass kDisplayClasses[] = {
    {"FxContainer", Core::Create<FxContainer>},
    {"TexturedMesh", Core::Create<Core::BitmapMesh>},
    {"InteractiveMovieClip", Core::Create<Core::InteractiveMovieClip>},
};

InteractiveLevel* GetPlayedLevel()
{
    return Core::ObjectCast<InteractiveLevel>(NavigationGame::Instance()->GetCurrentLevel().get());
}

/// A scene's script addresses its own items before the scene is on any stack.
InteractiveLevel* GetLevelOfItems()
{
    NavigationLevel* const newLevel = NavigationLevel::UnderConstruction();
    return newLevel ? Core::ObjectCast<InteractiveLevel>(newLevel) : GetPlayedLevel();
}

void SetThinkingTip(const TString& thought)
{
    if (InteractiveLevel* const level = GetPlayedLevel()) {
        level->SetThinkingTip(thought);
    }
}

void SetPermanentThinkingTip(const TString& thought)
{
    if (const InteractiveLevel* const level = GetPlayedLevel(); level && level->GetThoughts()) {
        level->GetThoughts()->ShowPermanentThought(thought);
    }
}

void EnableAvailableConcreteItem(const TString& item)
{
    if (InteractiveLevel* const level = GetLevelOfItems()) {
        level->EnableAvailableItem(item);
    }
}

void SetVisibleConcreteItem(const TString& item, bool visible)
{
    if (InteractiveLevel* const level = GetLevelOfItems()) {
        level->SetAvailableItemVisible(item, visible);
    }
}

} // namespace

void NavigationGame::RegisterScriptFunctions()
{
    TScriptBindings& bindings = *m_bindings;
    bindings.Bind("InsertNavigationLevel", this, &NavigationGame::InsertNavigationLevel);
    bindings.Bind("GetCondition", this, &NavigationGame::GetCondition);
    bindings.Bind("AddCondition", this, &NavigationGame::AddCondition);
    bindings.Bind("EraseCondition", this, &NavigationGame::EraseCondition);
    bindings.Bind("ResuscitateCondition", this, &NavigationGame::ResuscitateCondition);
    bindings.Bind("GameToSingleState", this, &NavigationGame::GameToSingleState);
    bindings.Bind("IsGameFullScreen", [] { return TPlatform::Instance()->IsFullScreen(); });
    bindings.Bind("SetThinkingTip", &SetThinkingTip);
    bindings.Bind("SetPermanentThinkingTip", &SetPermanentThinkingTip);
    bindings.Bind("RecoverLastGame", this, &NavigationGame::RecoverLastGame);
    bindings.Bind("EnableAvailableConcreteItem", &EnableAvailableConcreteItem);
    bindings.Bind("SetVisibleConcreteItem", &SetVisibleConcreteItem);
    bindings.Bind("PreLoadingFolder", this, &NavigationGame::PreLoadingFolder);
    States::BindSceneFunctions(bindings);

    if (TScript* const script = GetWindowScript()) {
        script->RunScript(kNavigationScript);
    }
}

void NavigationGame::RegisterLibraryClasses()
{
    Core::RegisterClasses(kDisplayClasses);

    RegisterTimedEventFactory("timed_pop_up", CreateAs<TimedEvent, TimedPopup>);
    RegisterTimedEventFactory("timed_thought", CreateAs<TimedEvent, TimedThought>);
    RegisterTimedEventFactory("timed_event_movie_clip", CreateAs<TimedEvent, TimedEventMovieClip>);

    using namespace Interactions;
    m_eventManager->RegisterEventFactory("LuaCommand",
                                         CreateAs<InteractionEvent, InteractionEventLuaCommand>);
    m_eventManager->RegisterEventFactory("NormalEvent", CreateAs<InteractionEvent, InteractionEvent>);
    RegisterMouseHandlerFactory(InteractionMouseEventNormal::kFactoryName,
                                CreateAs<InteractionMouseEvent, InteractionMouseEventNormal>);
    RegisterMouseHandlerFactory(InteractionMouseEventClickDropItem::kFactoryName,
                                CreateAs<InteractionMouseEvent, InteractionMouseEventClickDropItem>);
}

void NavigationGame::InsertNavigationLevel(int mode)
{
    if (mode == kInsertBySwap) {
        ChangeState(TakeCreatedState());
    } else if (mode == kInsertByPush) {
        PushState(TakeCreatedState());
    } else {
        PopDisplayObject();
    }
}

} // namespace ZKT::FreeNavigationLibrary

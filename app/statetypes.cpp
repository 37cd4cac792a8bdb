#include "app/registration.h"
#include "framework/states/game.h"
#include "game/scenes/clickscene.h"
#include "game/scenes/dialogscene.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/map/nuvramap.h"
#include "game/scenes/minigame/puzzleroom.h"
#include "game/scenes/minigame/stateminigamemessage.h"
#include "game/shell/states/stateautovanish.h"
#include "game/shell/states/statechangeuser.h"
#include "game/shell/states/statecredits.h"
#include "game/shell/states/statedynamicdiary.h"
#include "game/shell/states/stateloading.h"
#include "game/shell/states/statemainmenu.h"
#include "game/shell/states/statemovie.h"
#include "game/shell/states/statenuvraitems.h"
#include "game/shell/states/stateoptions.h"
#include "game/shell/states/staterequestname.h"
#include "game/shell/states/statesplash.h"
#include "game/shell/states/statestory.h"
#include "game/shell/states/statetest.h"
#include "minigames/filler/statemgfiller.h"
#include "minigames/lightsout/statemglightsout.h"
#include "minigames/mozaic/statemgmozaic.h"
#include "minigames/nodes/statemgnodes.h"

namespace ZKT::Nuvra {

namespace {

using Core::Create;

struct StateType {
    const char* name;
    Core::Creator creator;
};

constexpr StateType kStateTypes[] = {
    // The front end
    {"SplashScreen", Create<States::StateSplash>},
    {"StateLoading", Create<StateLoading>},
    {"StateMainMenu", Create<States::StateMainMenu>},
    {"StateRequestName", Create<States::StateRequestName>},
    {"StateChangeUser", Create<States::StateChangeUser>},
    {"StateOptions", Create<States::StateOptions>},
    {"StateCredits", Create<States::StateCredits>},
    {"StateMovie", Create<States::StateMovie>},
    {"NuvraStateMovie", Create<States::NuvraStateMovie>},
    {"StateStory", Create<States::StateStory>},
    {"StateAutoVanish", Create<States::StateAutoVanish>},
    {"StateNuvraItems", Create<States::StateNuvraItems>},
    {"StateDynamicDiary", Create<States::StateDynamicDiary>},
    {"StateTest", Create<StateTest>},

    // The scenes
    {"StateNuvraLevel", Create<States::NuvraLevel>},
    {"HiddenObject", Create<States::NuvraLevel>},
    {"NuvraMap", Create<Maps::NuvraMap>},
    {"NavigationLevel", Create<FreeNavigationLibrary::States::NavigationLevel>},
    {"Scene", Create<States::Scene>},
    {"InteractionScene", Create<States::InteractionScene>},
    {"ConditionScene", Create<States::ConditionScene>},
    {"ConditionsScene", Create<States::ConditionScene>},
    {"MultiItemScene", Create<States::MultiItemScene>},
    {"ZoomScene", Create<States::ZoomScene>},
    {"ClickScene", Create<States::ClickScene>},
    {"DialogScene", Create<States::DialogScene>},

    // The mini-games
    {"PuzzleRoom", Create<States::PuzzleRoom>},
    {"StateMinigameMessage", Create<StateMinigameMessage>},
    {"StateMGFiller", Create<Filler::StateMGFiller>},
    {"StateMGLightsOut", Create<LightsOutMG::StateMGLightsOut>},
    {"StateMGMozaic", Create<Mozaic::StateMGMozaic>},
    {"StateMGNodes", Create<NodesMG::StateMGNodes>},
};

} // namespace

void RegisterStateTypes(Core::Game& game)
{
    for (const auto& [name, creator] : kStateTypes) {
        game.RegisterStateType(name, creator);
    }
}

} // namespace ZKT::Nuvra

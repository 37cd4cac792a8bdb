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
#include "minigames/belongings/statemgbelongings.h"
#include "minigames/chinesecheckers/mgchinesechecker.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"
#include "minigames/filler/statemgfiller.h"
#include "minigames/freepharaoh/mgfreepharaon.h"
#include "minigames/jigsaw/statemgpuzzle.h"
#include "minigames/jump/statemgjump.h"
#include "minigames/library/statemglibrarypuzzle.h"
#include "minigames/lightsout/statemglightsout.h"
#include "minigames/magnetmaze/statemgmagnetmaze.h"
#include "minigames/marblefire/statemgmarblefire.h"
#include "minigames/mass/statemgmass.h"
#include "minigames/matchpairs/mgmatchpairs.h"
#include "minigames/mathtriangle/mgmathtriangle.h"
#include "minigames/mirrors/statemgmirrors.h"
#include "minigames/mozaic/statemgmozaic.h"
#include "minigames/nodes/statemgnodes.h"
#include "minigames/padlock/statemgpadlock.h"
#include "minigames/parkingzone/statemgparkingzone.h"
#include "minigames/pipes/statemgpipes.h"
#include "minigames/popupbook/statemgpopupbook.h"
#include "minigames/potions/statemgpotions.h"
#include "minigames/pushmarbles/statemgpushmarble.h"
#include "minigames/slidepuzzle/statemgslidepuzzle.h"
#include "minigames/spell/statemgspell.h"
#include "minigames/turns/statemgturns.h"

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
    {"StateMGBelongings", Create<BelongingsMG::StateMGBelongings>},
    {"StateMGJump", Create<Jump::StateMGJump>},
    {"StateMGLightsOut", Create<LightsOutMG::StateMGLightsOut>},
    {"StateMGMarbleFire", Create<MarbleFire::StateMGMarbleFire>},
    {"StateMGMirrors", Create<MirrorMG::StateMGMirrors>},
    {"StateMGMozaic", Create<Mozaic::StateMGMozaic>},
    {"StateMGDoorsMaze", Create<DoorsMaze::StateMGDoorsMaze>},
    {"StateMGMathTriangle", Create<MathTriangleMG::MGMathTriangle>},
    {"StateMGMatchPairs", Create<States::Minigames::MatchPairs::MGMatchPairs>},
    {"StateMGNodes", Create<NodesMG::StateMGNodes>},
    {"StateMGParkingZone", Create<ParkingZone::StateMGParkingZone>},
    {"StateMGPopUpBook", Create<PopUpBook::StateMGPopUpBook>},
    {"StateMGSlidePuzzle", Create<SlidePuzzleMG::StateMGSlidePuzzle>},
    {"StateMGPadlock", Create<Padlock::StateMGPadlock>},
    {"MGChineseChecker", Create<States::Minigames::MGChineseChecker>},
    {"StateMGPushMarble", Create<PushMarble::StateMGPushMarble>},
    {"StateMGPipes", Create<Pipes::StateMGPipes>},
    {"StateMGMagnetMaze", Create<MagnetMaze::StateMGMagnetMaze>},
    {"StateMGTurns", Create<Turns::StateMGTurns>},
    {"StateMGMass", Create<Mass::StateMGMass>},
    {"StateMGPuzzle", Create<PuzzleMG::StateMGPuzzle>},
    {"StateMGSpell", Create<Spell::StateMGSpell>},
    {"StateMGLibraryPuzzle", Create<LibraryPuzzle::StateMGLibraryPuzzle>},
    {"MGFreePharaon", Create<States::Minigames::MGFreePharaon>},
    {"StateMGPotions", Create<PotionsMG::StateMGPotions>},
};

} // namespace

void RegisterStateTypes(Core::Game& game)
{
    for (const auto& [name, creator] : kStateTypes) {
        game.RegisterStateType(name, creator);
    }
}

} // namespace ZKT::Nuvra

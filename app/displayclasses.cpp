#include "app/registration.h"
#include "framework/classregistry.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/display/widgets/customtextfield.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/hud/clocks/gameclock.h"
#include "game/hud/hintsbar.h"
#include "game/hud/itemspanel.h"
#include "game/hud/multiitems/nuvrapartspanel.h"
#include "game/hud/statusbar.h"
#include "game/hud/sympathy/objectivelistitemslist.h"
#include "game/hud/sympathy/objectiveslist.h"
#include "game/hud/sympathy/sympathybar.h"
#include "game/hud/sympathy/sympathybarmanager.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "game/hud/widgets/maptaskbar.h"
#include "game/hud/widgets/navbutton.h"
#include "game/hud/widgets/nuvrainteractivemovieclip.h"
#include "game/hud/widgets/nuvrasoundobject.h"
#include "game/hud/widgets/nuvrazktbutton.h"
#include "game/hud/widgets/pausablebitmap.h"
#include "game/hud/widgets/sflag.h"
#include "game/scenes/map/mapplace.h"
#include "game/shell/states/swfplayer.h"
#include "minigames/belongings/basket.h"
#include "minigames/belongings/drawerbox.h"
#include "minigames/doorsmaze/door.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/piece.h"
#include "minigames/filler/wall.h"
#include "minigames/jigsaw/puzzle.h"
#include "minigames/jump/map.h"
#include "minigames/jump/piece.h"
#include "minigames/library/librarypuzzleitem.h"
#include "minigames/magnetmaze/iron.h"
#include "minigames/magnetmaze/magnet.h"
#include "minigames/magnetmaze/maze.h"
#include "minigames/marblefire/canon.h"
#include "minigames/mass/scale.h"
#include "minigames/mathtriangle/countmarker.h"
#include "minigames/mathtriangle/draggablenumber.h"
#include "minigames/mathtriangle/numberplaceholder.h"
#include "minigames/mirrors/mirror.h"
#include "minigames/mozaic/map.h"
#include "minigames/mozaic/piece.h"
#include "minigames/mozaic/piecebar.h"
#include "minigames/nodes/draggablenode.h"
#include "minigames/nodes/solutionnode.h"
#include "minigames/padlock/spintexture.h"
#include "minigames/parkingzone/parkingzonepieces.h"
#include "minigames/pipes/map.h"
#include "minigames/pipes/pipe.h"
#include "minigames/popupbook/popupbookitem.h"
#include "minigames/potions/cookware.h"
#include "minigames/potions/gamecontroller.h"
#include "minigames/potions/product.h"
#include "minigames/pushmarbles/map.h"
#include "minigames/pushmarbles/marbles.h"
#include "minigames/spell/spelldisc.h"
#include "minigames/turns/map.h"
#include "minigames/turns/piece.h"

namespace ZKT::Nuvra {

namespace {

using Core::Create;

constexpr Core::ScriptClass kDisplayClasses[] = {
    // The framework's, under further names
    {"ZktButtonXML", Create<Core::SimpleButton>},
    {"ZktButtonFX", Create<Core::SimpleButton>},
    {"ZktTextFill", Create<Core::Text>},
    {"ZktBitmapFillImage", Create<Core::Bitmap>},
    {"CustomTextField", Create<Core::CustomTextField>},

    // The status bar and the scenes
    {"NavButton", Create<NavButton>},
    {"NavButtonXML", Create<NavButton>},
    {"NuvraZktButton", Create<NuvraZktButton>},
    {"ArrowControl", Create<ArrowControl>, Core::ClassRole::Button},
    {"SContainer", Create<SContainer>},
    {"SFlag", Create<SFlag>},
    {"MapTaskBar", Create<MapTaskBar>},
    {"NuvraSoundObject", Create<NuvraSoundObject>},
    {"NuvraInteractiveMovieClip", Create<NuvraInteractiveMovieClip>},
    {"ZKTPausableBitmap", Create<PausableBitmap>},
    {"StatusBar", Create<StatusBar>},
    {"HintsBar", Create<HintsBar>},
    {"ItemsPanel", Create<ItemsPanel>},
    {"PartsPanel", Create<Panels::NuvraPartsPanel>},
    {"PiecesPanel", Create<Panels::PiecesPanel>},
    {"SympathyBar", Create<SympathyBar>},
    {"SympathyBarItemsList", Create<SympathyBarItemsList>},
    {"SympathyBarManager", Create<SympathyBarManager>},
    {"ObjectivesList", Create<ObjectivesList>},
    {"ObjectiveListItemsList", Create<ObjectiveListItemsList>},
    {"GameClock", Create<GameClock>},
    {"GameCountDownClock", Create<GameCountDownClock>},
    {"MapPlace", Create<Maps::MapPlace>},
    {"SWFPlayer", Create<SWFPlayer>},

    // The mini-games
    {"MarbleFireCanon", Create<MarbleFire::Canon>},
    {"MirrorsMGMirror", Create<MirrorMG::Mirror>},
    {"CountMarker", Create<MathTriangleMG::CountMarker>},
    {"DraggableNumber", Create<MathTriangleMG::DraggableNumber>},
    {"NumberPlaceholder", Create<MathTriangleMG::NumberPlaceholder>},
    {"WallFiller", Create<Filler::Wall>},
    {"MozaicMap", Create<Mozaic::Map>},
    {"MozaicPiece", Create<Mozaic::Piece>},
    {"MozaicPieceBar", Create<Mozaic::PieceBar>},
    {"MGBasket", Create<BelongingsMG::Basket>},
    {"MGDrawerBox", Create<BelongingsMG::DrawerBox>},
    {"JumpMap", Create<Jump::Map>},
    {"JumpPiece", Create<Jump::Piece>},
    {"MGDraggableNode", Create<NodesMG::DraggableNode>},
    {"MGPuzzle", Create<Puzzles::Puzzle>},
    {"MGSolutionNode", Create<NodesMG::SolutionNode>},
    {"Holder", Create<ParkingZone::ParkingZoneHolder>},
    {"HolderGlow", Create<ParkingZone::ParkingZoneHolderGlow>},
    {"HolderPath", Create<ParkingZone::ParkingZoneHolderPath>},
    {"Beetle", Create<ParkingZone::ParkingZoneBeetle>},
    {"PopUpBookItem", Create<PopUpBook::PopUpBookItem>},
    {"SpinTexture", Create<Padlock::SpinTexture>},
    {"DoorsMazeMap", Create<DoorsMaze::Map>},
    {"DoorsMazePiece", Create<DoorsMaze::Piece>},
    {"DoorsMazeDoor", Create<DoorsMaze::Door>},
    {"PushMarbleMap", Create<PushMarble::Map>},
    {"PushMarbleMarbles", Create<PushMarble::Marbles>},
    {"PipesMap", Create<Pipes::Map>},
    {"PipesPipe", Create<Pipes::Pipe>},
    {"MagnetMazeMagnet", Create<MagnetMaze::Magnet>},
    {"MagnetMazeIron", Create<MagnetMaze::Iron>},
    {"MagnetMazeMaze", Create<MagnetMaze::Maze>},
    {"TurnsMap", Create<Turns::Map>},
    {"TurnsPiece", Create<Turns::Piece>},
    {"MassScale", Create<Mass::Scale>},
    {"SpellDisc", Create<Spell::SpellDisc>},
    {"LibraryBook", Create<LibraryPuzzle::LibraryPuzzleItem>},
    {"Potions", Create<PotionsMG::GameController>},
    {"PotionsProduct", Create<PotionsMG::Product>},
    {"PotionsCookware", Create<PotionsMG::Cookware>},
};

} // namespace

void RegisterDisplayClasses()
{
    Core::RegisterClasses(kDisplayClasses);
}

} // namespace ZKT::Nuvra

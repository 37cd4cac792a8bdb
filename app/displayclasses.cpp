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
#include "minigames/filler/wall.h"
#include "minigames/mozaic/map.h"
#include "minigames/mozaic/piece.h"
#include "minigames/mozaic/piecebar.h"
#include "minigames/nodes/draggablenode.h"
#include "minigames/nodes/solutionnode.h"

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
    {"WallFiller", Create<Filler::Wall>},
    {"MozaicMap", Create<Mozaic::Map>},
    {"MozaicPiece", Create<Mozaic::Piece>},
    {"MozaicPieceBar", Create<Mozaic::PieceBar>},
    {"MGDraggableNode", Create<NodesMG::DraggableNode>},
    {"MGSolutionNode", Create<NodesMG::SolutionNode>},
};

} // namespace

void RegisterDisplayClasses()
{
    Core::RegisterClasses(kDisplayClasses);
}

} // namespace ZKT::Nuvra

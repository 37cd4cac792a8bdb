#include "app/registration.h"
#include "framework/classregistry.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/display/widgets/customtextfield.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/shell/states/swfplayer.h"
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
    {"SWFPlayer", Create<SWFPlayer>},

    // The mini-games
    {"MGDraggableNode", Create<NodesMG::DraggableNode>},
    {"MGSolutionNode", Create<NodesMG::SolutionNode>},
};

} // namespace

void RegisterDisplayClasses()
{
    Core::RegisterClasses(kDisplayClasses);
}

} // namespace ZKT::Nuvra

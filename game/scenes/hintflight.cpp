#include "game/scenes/hintflight.h"

#include "game/scenes/flight.h"
#include "game/scenes/scene.h"
#include "game/shell/datascript.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {
namespace {

constexpr TVec2 kBottlePosition{930, 650};
constexpr int kSparksMs = 1500;
// In these frames the sparks circle their target.
constexpr int kFirstCirclingFrame = 34;
constexpr int kLastCirclingFrame = 68;

} // namespace

bool PlayHintFlight(FreeNavigationLibrary::States::NavigationLevel& level,
                    Core::DisplayObjectContainer& carrier, const TVec2& target)
{
    const DataScript script(States::Scene::kLevelScript);
    FreeNavigationLibrary::States::SceneTransitionRequest request;
    request.animation = script.GetTable("mechanicHintAnimation");
    request.displayObject = &carrier;
    request.fitPath = true;
    request.position = kBottlePosition;
    request.endPoint = target;
    request.firstParticlesSpec = NuvraGame::Instance()->GetHintFxScript();
    request.secondParticlesSpec = "scripts/fx/new_hojaroja_chispas_p1.lua";
    request.particlesPlayTime = kSparksMs;
    request.firstShiftedFrame = kFirstCirclingFrame;
    request.lastShiftedFrame = kLastCirclingFrame;
    return PlayFlight(level, std::move(request));
}

} // namespace ZKT::Nuvra

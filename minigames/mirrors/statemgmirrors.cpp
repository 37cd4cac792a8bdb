#include "minigames/mirrors/statemgmirrors.h"

#include "framework/display/stage.h"
#include "minigames/common/lookup.h"
#include "minigames/mirrors/mirror.h"
#include "minigames/mirrors/rayoflight.h"

namespace ZKT::MirrorMG {

void StateMGMirrors::AddMirror(Mirror& mirror)
{
    m_mirrors.emplace_back(mirror);
}

void StateMGMirrors::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    m_mirrorsContainer =
        MiniGames::RequireChild<Core::DisplayObjectContainer>(&GetRootContainer(), "mirrorsContainer");
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!main) {
        return;
    }
    // Rays lie below every mirror, and run from their mirrors' middles.
    for (const auto& mirror : m_mirrors) {
        if (mirror) {
            RayOfLight& ray = mirror->GetRay();
            main->Adopt(ray);
            ray.SetPosition(main->GlobalToLocal(mirror->GetGlobalPosition()));
        }
    }
}

void StateMGMirrors::Draw()
{
    StateMiniGame::Draw();
    if (m_mirrorsContainer && m_mirrorsContainer->IsVisibleInHierarchy()) {
        m_mirrorsContainer->Draw(m_mirrorsContainer->GetParentDrawInfo());
    }
}

} // namespace ZKT::MirrorMG

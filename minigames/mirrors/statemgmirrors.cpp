#include "minigames/mirrors/statemgmirrors.h"

#include "framework/display/stage.h"

#include "minigames/common/lookup.h"
#include "minigames/mirrors/mirror.h"
#include "minigames/mirrors/rayoflight.h"
#include <algorithm>

namespace ZKT::MirrorMG {

void StateMGMirrors::AddMirror(Mirror& mirror)
{
    m_mirrors.emplace_back(mirror);
}

TRect StateMGMirrors::GetBoardArea() const
{
    // The mirrors only turn by quarters about their middles, so the box stays as it was first measured.
    if (!m_boardArea) {
        TRect area;
        for (const auto& mirror : m_mirrors) {
            if (mirror) {
                area = area.IsEmpty() ? mirror->GetGlobalBounds() : area.Union(mirror->GetGlobalBounds());
            }
        }
        m_boardArea = area;
    }
    return *m_boardArea;
}

bool StateMGMirrors::IsLit(const Mirror& receptor) const
{
    return std::ranges::any_of(m_mirrors, [&](const auto& mirror) {
        return mirror && mirror->GetRay().GetTarget() == &receptor && mirror->GetRay().HasArrived();
    });
}

bool StateMGMirrors::IsSolved() const
{
    return std::ranges::any_of(
        m_mirrors, [&](const auto& mirror) { return mirror && mirror->IsReceptor() && IsLit(*mirror); });
}

void StateMGMirrors::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    for (const auto& mirror : m_mirrors) {
        if (mirror && mirror->IsReceptor()) {
            const bool lit = IsLit(*mirror);
            for (Core::DisplayObject* const look :
                 mirror->FindChildrenByName("lit", Core::Search::Children)) {
                look->SetVisible(lit);
            }
        }
    }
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

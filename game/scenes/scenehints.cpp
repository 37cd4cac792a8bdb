// A scene's hints.

#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/scenes/hintflight.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {
namespace {

/// The top-most button with that hint name that can be seen, or null.
const Core::DisplayObject* FindHintTarget(const Core::DisplayObjectContainer& container,
                                          const TString& hintName)
{
    const Core::DisplayObject* target = nullptr;
    for (const auto& child : container.GetChildren()) {
        if (!child->IsVisible()) {
            continue;
        }
        if (Core::ObjectCast<Core::SimpleButton>(child.get()) && child->GetHintName() == hintName) {
            target = child.get();
        }
        const auto* const inner = Core::ObjectCast<Core::DisplayObjectContainer>(child.get());
        if (const auto* const found = inner ? FindHintTarget(*inner, hintName) : nullptr) {
            target = found;
        }
    }
    return target;
}

} // namespace

bool Scene::AreHintsAvailable()
{
    return m_availableHints.Any();
}

void Scene::OnHintRefused()
{
    SetThinkingTip("no_hint_available_for_level");
}

void Scene::ShowHintEffect()
{
    const HintEntry* const hint = NuvraGame::Instance()->GetHintsRegistry().FindActiveHint(GetSceneName());
    if (!hint) {
        OnHintRefused();
        return;
    }
    const auto* const target =
        hint->hintName.IsEmpty() ? nullptr : FindHintTarget(GetRootContainer(), hint->hintName);
    if (target) {
        PointHintAt(*target);
    } else if (!hint->tooltip.IsEmpty()) {
        SetThinkingTip(hint->tooltip);
    } else {
        // A step of another scene that has nothing to say here would show a thought without a text.
        OnHintRefused();
    }
}

void Scene::PointHintAt(const Core::DisplayObject& target)
{
    if (!m_hintContainer) {
        m_hintContainer = GetRootContainer().EmplaceChild<Core::DisplayObjectContainer>();
        m_hintContainer->SetName("MultiItemSceneHintContainer-NO-CHANGES-ALLOWED");
    }
    // The flight is placed on the stage, which a wide screen squeezes.
    const TVec2 centre = GetRootContainer().GlobalToLocal(ToVec2(target.GetGlobalBounds().Centre()));
    PlayHintFlight(*this, *m_hintContainer, centre);
}

} // namespace ZKT::Nuvra::States

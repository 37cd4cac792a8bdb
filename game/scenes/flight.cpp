#include "game/scenes/flight.h"

#include "framework/display/stage.h"

namespace ZKT::Nuvra {
namespace {

using FreeNavigationLibrary::States::NavigationLevel;

/// Lives exactly as long as the flight's animation, and so is the one to clear up after it.
class FlightAction : public NavigationLevel::AnimatorSceneAction {
public:
    FlightAction(NavigationLevel& level, Core::DisplayObject* passenger, std::function<void()> onArrival)
        : AnimatorSceneAction(level), m_passenger(passenger), m_onArrival(std::move(onArrival))
    {
    }

    ~FlightAction() override
    {
        if (!m_holder || !m_holder->GetParent()) {
            return;
        }
        if (m_passenger && m_holder == m_passenger->GetParent()) {
            m_holder->GetParent()->Adopt(*m_passenger);
        }
        m_holder->RemoveFromParent();
    }

    void SetHolder(Core::DisplayObject* holder) { m_holder = holder; }

    void Run(Core::Tweening::Animator& animator) override
    {
        AnimatorSceneAction::Run(animator);
        if (m_onArrival) {
            m_onArrival();
        }
    }

private:
    Core::ObjectRef<Core::DisplayObject> m_holder;
    Core::ObjectRef<Core::DisplayObject> m_passenger;
    std::function<void()> m_onArrival;
};

} // namespace

bool PlayFlight(NavigationLevel& level, FreeNavigationLibrary::States::SceneTransitionRequest request,
                std::function<void()> onArrival)
{
    auto newAction = std::make_unique<FlightAction>(level, request.displayObject, std::move(onArrival));
    FlightAction& action = *newAction;
    request.finishAction = std::move(newAction);
    if (!level.PlaySceneTransition(std::move(request))) {
        return false;
    }
    action.SetHolder(level.GetRootContainer().GetChildren().back().get());
    return true;
}

} // namespace ZKT::Nuvra

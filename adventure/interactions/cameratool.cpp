#include "adventure/interactions/cameratool.h"

#include "adventure/events/interactioneventmanager.h"
#include "adventure/interactions/photointeraction.h"
#include "adventure/navigationgame.h"
#include "adventure/states/interactivelevel.h"
#include "framework/display/stage.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

bool CameraTool::CanTakePhoto(const States::InteractiveLevel& level) const
{
    if (!IsDone()) {
        return false;
    }
    const Core::Stage& root = level.GetRootContainer();
    const TRect scene = root.GetBounds(root.GetConcatenatedDrawInfo());
    const TRect camera = GetDisplayObject()->GetGlobalBounds();
    return camera.left >= scene.left && camera.right <= scene.right && camera.top >= scene.top &&
           camera.bottom <= scene.bottom;
}

bool CameraTool::TakePhoto(const States::InteractiveLevel& level, const PhotoInteraction& photo)
{
    if (!CanTakePhoto(level)) {
        return false;
    }
    const TString condition = PhotoInteraction::PhotoCondition(photo.GetSubject());
    if (ConditionHolds(condition)) {
        if (auto* const current = States::InteractiveLevel::CurrentInteractive()) {
            current->SetThinkingTip("no_more_photos_available");
        }
        return false;
    }
    EnsureCondition(condition);
    photo.RunLuaCommand();
    NavigationGame::Instance()->GetEventManager().Trigger(photo.GetSubject(),
                                                          InteractionEventType::PhotoTaken);
    return true;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions

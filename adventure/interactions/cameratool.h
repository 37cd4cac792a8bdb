#pragma once

#include "adventure/interactions/item.h"

namespace ZKT::FreeNavigationLibrary::States {
class InteractiveLevel;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

class PhotoInteraction;

/// The camera, which takes one photo of a scene's subject.
class CameraTool : public Item {
    TF50_CLASS(CameraTool, Item);

public:
    static constexpr const char* kName = "tool_phcmra";

    using Item::Item;

    /// Whether the player has the camera and its picture lies wholly within the scene.
    bool CanTakePhoto(const States::InteractiveLevel& level) const;
    /// Records the photo, runs its command and fires its events. False also for a second photo.
    bool TakePhoto(const States::InteractiveLevel& level, const PhotoInteraction& photo);
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

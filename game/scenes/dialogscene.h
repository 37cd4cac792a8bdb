#pragma once

#include "game/scenes/scene.h"

namespace ZKT::Nuvra::States {

/// A conversation: a plain scene that the rest of the game can tell by its class.
class DialogScene : public Scene {
    TF50_CLASS(DialogScene, Scene);
};

} // namespace ZKT::Nuvra::States

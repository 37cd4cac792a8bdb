MakeDisplayHierarchy(UI.Picture{ image = "level/minigames/pipes/textures/rock" })

MakeDisplayHierarchy(UI.Picture{ name = "pipeTexture", image = "level/minigames/pipes/textures/pipe5" })

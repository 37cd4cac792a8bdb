-- What a lily pad of the jump board shows.
MakeDisplayHierarchy(UI.Picture{ image = "level/minigames/jump/cell/lilypad" })

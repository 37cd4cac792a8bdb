-- The controls that native code builds for itself.
dofile("level/stages/minigames/skip.lua")

-- Marks a spot that is worth a closer look, for as long as it is shown.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "spark", colour = kCandle, rate = 5, lifeMs = 1400, scale = 0.9, spread = 38, speed = 5, gravity = -8 }

-- The stars that a hint sheds.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "spark", colour = kCandle, rate = 46, lifeMs = 600, scale = 1.1, spread = 12, speed = 60, gravity = 70 }

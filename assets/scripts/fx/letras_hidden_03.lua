-- The trail of a part on its way to its panel.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "mote", colour = kVerdigris, rate = 70, lifeMs = 450, scale = 1.1, spread = 14, speed = 24 }

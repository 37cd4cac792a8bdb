-- An item has done its job.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "spark", colour = kAmber, burst = 36, rate = 8, lifeMs = 800, scale = 1.3, spread = 16, speed = 150, gravity = 90 }

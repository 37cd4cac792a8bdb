-- An item has done its job.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "spark", colour = kAmber, burst = 26, rate = 8, lifeMs = 800, scale = 1.1, spread = 26, speed = 170, gravity = 90 }

-- The stars around something that has just been found.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "spark", colour = kCandle, burst = 14, rate = 26, lifeMs = 600, scale = 1, spread = 26, speed = 80 }

-- Rises from the status bar when a search for parts opens.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "mote", colour = kVerdigris, burst = 24, rate = 50, lifeMs = 800, scale = 1.8, spread = 40, speed = 50, gravity = -260 }

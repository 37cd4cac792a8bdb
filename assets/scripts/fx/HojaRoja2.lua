-- The glowing trail of a hint, and of an item on its way to the inventory.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "mote", colour = kAmber, rate = 150, lifeMs = 480, scale = 1.7, spread = 7, speed = 26 }

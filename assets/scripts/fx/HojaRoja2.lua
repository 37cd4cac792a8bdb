-- The glowing trail of a hint, and of an item on its way to the inventory.
dofile("scripts/fx/sparks.lua")

Sparks{ texture = "mote", colour = kAmber, rate = 70, lifeMs = 480, scale = 1.2, spread = 14, speed = 34 }

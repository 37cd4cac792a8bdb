-- The loft over the boathouse. Its objects and rewards are in searches.py.
Search{ ambient = "audio/ambience/water.ogg" }

-- The scribe's desk. Its objects and rewards are in searches.py.
Search{ ambient = "audio/ambience/wind.ogg" }

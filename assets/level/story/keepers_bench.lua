-- The clock keeper's workbench. Its objects and rewards are in searches.py.
Search{ ambient = "audio/ambience/clockwork.ogg" }

-- The steps of the story in order, for the hint bottle and the map. A step is
--
--     { stage = scene, hintName = object, tooltip = label, condition = done, preconditions = { ... } }
--
-- or has a list of "conditions" of which any one says that it is done.
dofile("scripts/progress.lua")

local Finished, Changed, Took = Progress.Finished, Progress.Changed, Progress.Took
local met = Finished("fenn_meet")

hints = {
    { stage = "jetty", hintName = "fenn_meet", condition = met },
    { stage = "jetty", hintName = "oar_shaft", conditions = Took("oar_shaft") },
    { stage = "boathouse", hintName = "tackle_chest", condition = Finished("tackle_chest") },
    { stage = "boathouse", hintName = "net_loft", condition = Finished("net_loft") },
    { stage = "boathouse", hintName = "dark_corner", condition = Changed("boathouse", "dark_corner") },
    { stage = "boathouse", hintName = "matches", conditions = Took("matches") },
    { stage = "jetty", hintName = "rowlock", condition = Changed("jetty", "rowlock") },
    { stage = "library", hintName = "odile_meet", condition = Finished("odile_meet") },
    { stage = "library", hintName = "lost_property", condition = Finished("lost_property") },
    { stage = "library", hintName = "reading_desk", condition = Finished("reading_desk") },
    { stage = "library", hintName = "chart_scraps", condition = Finished("chart_scraps") },
    { stage = "library", hintName = "chart_stand", condition = Changed("library", "chart_stand") },
    { stage = "square", hintName = "well", condition = Finished("well") },
    { stage = "square", hintName = "gate", condition = Changed("square", "gate") },
    { stage = "glasshouse", hintName = "urn", condition = Changed("glasshouse", "urn") },
    { stage = "glasshouse", hintName = "moonflower", conditions = Took("moonflower") },
    { stage = "glasshouse", hintName = "still", condition = Finished("still") },
    { stage = "glasshouse", hintName = "still_pipes", conditions = Took("lamp_oil") },
    { stage = "library", hintName = "vase", condition = Changed("library", "vase") },
    { stage = "library", hintName = "odile_thanks", condition = Finished("odile_thanks") },
    { stage = "jetty", hintName = "ferry_lamp", condition = Changed("jetty", "ferry_lamp") },
    { stage = "island", hintName = "crest_pieces", condition = Finished("crest_pieces") },
    { stage = "island", hintName = "seat", condition = Changed("island", "seat") },
    { stage = "island", hintName = "door_carving", condition = Progress.Photographed("door_carving") },
    { stage = "island", hintName = "door_lamps", condition = Finished("door_lamps") },
    { stage = "lantern_room", hintName = "bench_drawers", condition = Finished("bench_drawers") },
    { stage = "lantern_room", hintName = "keepers_bench", condition = Finished("keepers_bench") },
    { stage = "lantern_room", hintName = "gear", condition = Changed("lantern_room", "gear") },
    { stage = "lantern_room", hintName = "maker_plate", condition = Changed("lantern_room", "maker_plate") },
    { stage = "lantern_room", hintName = "lenses", condition = Finished("lenses") },
    { stage = "lantern_room", hintName = "heart_parts", condition = Finished("heart_parts") },
    { stage = "lantern_room", hintName = "vantor", condition = Changed("lantern_room", "vantor") },
}

-- The steps of the story that write a page of the diary, and the number of that page in dynamicdiary.lua. The
-- diary shows its pages in the order in which the player reaches them.
dofile("scripts/progress.lua")

local Finished, Changed, Reached = Progress.Finished, Progress.Changed, Progress.Reached

diaryMap = {
    [Finished("tackle_chest")] = 5,
    [Finished("net_loft")] = 6,
    [Changed("jetty", "rowlock")] = 7,
    [Finished("well")] = 8,
    [Finished("lost_property")] = 9,
    [Finished("reading_desk")] = 10,
    [Changed("library", "chart_stand")] = 11,
    [Changed("square", "gate")] = 12,
    [Changed("glasshouse", "urn")] = 13,
    [Finished("still_pipes")] = 14,
    [Changed("library", "vase")] = 15,
    -- The ferry's lamp is lit on the jetty, but the crossing is told once the player is on the island.
    [Reached("island")] = 16,
    [Changed("island", "seat")] = 17,
    [Finished("door_lamps")] = 18,
    [Finished("keepers_bench")] = 19,
    [Changed("lantern_room", "gear")] = 20,
    [Changed("lantern_room", "maker_plate")] = 21,
    [Finished("lenses")] = 22,
    [Changed("lantern_room", "vantor")] = 23,
}

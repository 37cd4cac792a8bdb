-- The steps of the story in order, for the hint bottle and the map. A step is
--
--     { stage = scene, hintName = object, tooltip = thought, condition = done, preconditions = { ... } }
--
-- or has a list of "conditions" of which any one says that it is done. In a scene, the bottle points at the
-- object of the first step there that can be taken; where there is none, it takes the first step that can be
-- taken at all, and says in a thought where that step is to be found, while the map marks that place.
dofile("scripts/progress.lua")

local Finished, Changed, Took, Owns = Progress.Finished, Progress.Changed, Progress.Took, Progress.Owns

local function Do(stage, hintName, condition)
    return { stage = stage, hintName = hintName, condition = condition }
end

local function Take(stage, item)
    return { stage = stage, hintName = item, conditions = Took(item) }
end

-- Using what the player has on a target; the step waits until the player has it.
local function Use(stage, target, item)
    return { stage = stage, hintName = target, condition = Changed(stage, target), preconditions = { Owns(item) } }
end

-- A step whose object only comes once an earlier step of the same scene is done.
local function After(step, condition)
    step.preconditions = step.preconditions or {}
    table.insert(step.preconditions, condition)
    return step
end

local steps = {
    Do("jetty", "fenn_meet", Finished("fenn_meet")),
    Take("jetty", "oar_shaft"),
    Do("boathouse", "tackle_chest", Finished("tackle_chest")),
    Do("boathouse", "net_loft", Finished("net_loft")),
    Use("boathouse", "dark_corner", "tool_lantern"),
    Take("boathouse", "matches"),
    Use("jetty", "rowlock", "oar"),
    Do("library", "odile_meet", Finished("odile_meet")),
    Do("library", "lost_property", Finished("lost_property")),
    Do("library", "reading_desk", Finished("reading_desk")),
    Do("library", "chart_scraps", Finished("chart_scraps")),
    Use("library", "chart_stand", "chart"),
    Do("square", "well", Finished("well")),
    Do("well", "crank", Changed("well", "crank")),
    Do("well", "moss", Changed("well", "moss")),
    Take("well", "watering_can"),
    Use("square", "gate", "key"),
    Use("glasshouse", "urn", "watering_can"),
    After(Take("glasshouse", "moonflower"), Changed("glasshouse", "urn")),
    Do("glasshouse", "still", Finished("still")),
    Use("still", "burner", "matches"),
    After({ stage = "glasshouse", hintName = "still_pipes", conditions = Took("lamp_oil") }, Changed("still", "burner")),
    Use("library", "vase", "moonflower"),
    After(Do("library", "odile_thanks", Finished("odile_thanks")), Changed("library", "vase")),
    Use("jetty", "ferry_lamp", "lamp_oil"),
    Do("island", "crest_pieces", Finished("crest_pieces")),
    Use("island", "seat", "crest"),
    Do("island", "door_carving", Progress.Photographed("door_carving")),
    Do("island", "door_lamps", Finished("door_lamps")),
    Do("lantern_room", "bench_drawers", Finished("bench_drawers")),
    Do("lantern_room", "keepers_bench", Finished("keepers_bench")),
    Use("lantern_room", "gear", "crank"),
    Use("lantern_room", "maker_plate", "mgnf_lens_1"),
    Do("lantern_room", "lenses", Finished("lenses")),
    Do("lantern_room", "heart_parts", Finished("heart_parts")),
    Use("lantern_room", "vantor", "heart"),
}

hints = {}
for _, step in ipairs(steps) do
    step.tooltip = "go_" .. step.stage
    table.insert(hints, step)
end

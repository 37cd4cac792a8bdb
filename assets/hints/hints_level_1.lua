-- The steps of the story in order, for the hint bottle and the map. A step is
--
--     { stage = scene, hintName = object, tooltip = label, condition = done, preconditions = { ... } }
--
-- or has a list of "conditions" of which any one says that it is done. The bottle points at the object of the
-- first step that can be taken in the scene, else at the way out towards the first step that can be taken at all:
-- so each step is followed by one in every other place, which points at the exit on the way there, or at the
-- close button of a close-up.
dofile("scripts/progress.lua")

local Finished, Changed, Took, Owns = Progress.Finished, Progress.Changed, Progress.Took, Progress.Owns

-- The place that each place is reached from.
local kReachedFrom = {
    boathouse = "jetty",
    square = "jetty",
    island = "jetty",
    library = "square",
    glasshouse = "square",
    lantern_room = "island",
}

-- The close-ups that lie over a place.
local kOver = { well = "square", still = "glasshouse" }

local kScenes = { "jetty", "boathouse", "square", "island", "library", "glasshouse", "lantern_room", "well", "still" }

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
    Do("well", "rope", Changed("well", "rope")),
    Do("well", "moss", Changed("well", "moss")),
    Take("well", "watering_can"),
    Use("square", "gate", "key"),
    Use("glasshouse", "urn", "watering_can"),
    Take("glasshouse", "moonflower"),
    Do("glasshouse", "still", Finished("still")),
    Use("still", "burner", "matches"),
    { stage = "glasshouse", hintName = "still_pipes", conditions = Took("lamp_oil") },
    Use("library", "vase", "moonflower"),
    Do("library", "odile_thanks", Finished("odile_thanks")),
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

-- Whether the place is the other one or lies beyond it.
local function IsWithin(place, other)
    while place and place ~= other do
        place = kReachedFrom[place]
    end
    return place == other
end

-- The exit of the place on the way to the other place.
local function WayFrom(place, other)
    if kOver[place] then
        return "btn_close"
    end
    if not IsWithin(other, place) then
        return kReachedFrom[place]
    end
    while kReachedFrom[other] ~= place do
        other = kReachedFrom[other]
    end
    return other
end

hints = {}
for _, step in ipairs(steps) do
    table.insert(hints, step)
    local destination = kOver[step.stage] or step.stage
    for _, place in ipairs(kScenes) do
        if place ~= destination and place ~= step.stage then
            local way = { stage = place, hintName = WayFrom(place, destination) }
            for _, key in ipairs({ "condition", "conditions", "preconditions" }) do
                way[key] = step[key]
            end
            table.insert(hints, way)
        end
    end
end

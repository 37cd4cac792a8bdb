-- The places of the story, each with the conditions on which it opens. Their marks sit on the drawing of the
-- town, and their names below them, or where the drawing leaves room.
local function Place(name, x, y, conditions, label)
    label = label or { x = -76, y = 44 }
    return MapPlace{
        name = "map_" .. name,
        stageName = name,
        stage = "level/story/" .. name .. ".lua",
        transformMatrix = { x = x - 24, y = y - 24 },
        conditions = conditions,
        here_x = 0,
        here_y = -46,
        hint_x = -16,
        hint_y = -16,
        texture_locked = "maps/place_locked",
        texture_unlocked = "maps/place_unlocked",
        ZktContainer{ name = "hintBox" },
        UI.Text{ label = "map_" .. name, style = "ink", x = label.x, y = label.y, w = 200, h = 30 },
    }
end

-- A close-up has no mark of its own: the markers of the player and of the hint that belong to it go on the mark of
-- the place that it lies over.
local function CloseUp(name, over, x, y)
    return MapPlace{
        name = "map_" .. name,
        stageName = name,
        stage = "level/story/" .. over .. ".lua",
        transformMatrix = { x = x - 24, y = y - 24 },
        here_x = 0,
        here_y = -46,
        hint_x = -16,
        hint_y = -16,
    }
end

local met = Progress.Finished("fenn_meet")

MakeDisplayHierarchy{
    -- On the water, clear of the shore and above the ferry's route.
    Place("jetty", 440, 440, nil, { x = -11, y = -30 }),
    -- Left of its mark, as the road to the jetty runs down to the right of it, and below the star of a hint.
    Place("boathouse", 290, 380, { met }, { x = -200, y = 0 }),
    Place("square", 330, 560, { met }),
    CloseUp("well", "square", 330, 560),
    -- Low, and to the left, under the road that leaves to the right.
    Place("library", 150, 490, { met }, { x = -96, y = 56 }),
    Place("glasshouse", 540, 600, { Progress.Changed("square", "gate") }),
    CloseUp("still", "glasshouse", 540, 600),
    -- Right of the ferry's route, which comes in from the lower left, and clear of the island's shore.
    Place(
        "island",
        690,
        330,
        { Progress.Changed("jetty", "rowlock"), Progress.Changed("jetty", "ferry_lamp") },
        { x = -26, y = 56 }
    ),
    -- On the island's tower, below its lamp, with its name out on the water to the right.
    Place(
        "lantern_room",
        764,
        274,
        { Progress.Changed("island", "seat"), Progress.Finished("door_lamps") },
        { x = 6, y = -15 }
    ),
}

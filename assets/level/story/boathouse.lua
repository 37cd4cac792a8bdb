-- Fenn's boathouse: shelves full of tackle, a corner too dark to search, and the locked tackle chest that holds
-- the ladder to the loft.
local opened = Progress.Finished("tackle_chest")

Scenes.Place{
    ambient = "audio/ambience/water.ogg",
    back = "jetty",
    Scenes.Show{ picture = "chest_open", when = { opened } },
    Scenes.Show{ picture = "padlock", unless = { opened } },
    Scenes.Look{ at = "tackle_chest", area = { 125, 548, 110, 72 } },
    -- The chest's ladder, which leans up to the loft's hatch behind the boat.
    Scenes.Look{ at = "net_loft", area = { 495, 0, 100, 470 }, when = { opened } },
    Scenes.Use{ target = "dark_corner", item = "tool_lantern" },
    Scenes.PickUp{ item = "matches", when = { Progress.Changed("boathouse", "dark_corner") } },
    Scenes.Exit{ to = "jetty", area = { 400, 560, 220, 90 }, direction = "down" },
}

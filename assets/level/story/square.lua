-- The town square: the library, the well, and the gate of the glasshouse garden.
local opened = Progress.Changed("square", "gate")
-- Its bucket is up once the well's crank is turned, and always once the well is done with.
local hauled = { Progress.Changed("well", "crank"), Progress.Finished("well") }

Scenes.Place{
    ambient = "audio/ambience/wind.ogg",
    back = "jetty",
    Scenes.Exit{ to = "library", area = { 454, 360, 116, 160 }, direction = "up" },
    Scenes.Show{ picture = "well_rope", unless = { hauled } },
    Scenes.Show{ picture = "well_hauled", when = { hauled } },
    Scenes.Look{ at = "well", area = { 200, 440, 180, 190 } },
    Scenes.Use{ target = "gate", item = "key" },
    Scenes.Exit{ to = "glasshouse", area = { 838, 400, 120, 150 }, direction = "up_right", when = { opened } },
    Scenes.Exit{ to = "jetty", area = { 0, 560, 150, 90 }, direction = "down_left" },
}

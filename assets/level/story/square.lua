-- The town square: the library, the well, and the gate of the glasshouse garden.
local opened = Progress.Changed("square", "gate")

Scenes.Place{
    ambient = "audio/ambience/wind.ogg",
    back = "jetty",
    Scenes.Exit{ to = "library", area = { 454, 360, 116, 160 }, direction = "up" },
    Scenes.Look{ at = "well", area = { 200, 440, 180, 190 } },
    Scenes.Use{ target = "gate", item = "key" },
    Scenes.Exit{ to = "glasshouse", area = { 838, 400, 120, 150 }, direction = "up_right", when = { opened } },
    Scenes.Exit{ to = "jetty", area = { 0, 560, 150, 90 }, direction = "down_left" },
}

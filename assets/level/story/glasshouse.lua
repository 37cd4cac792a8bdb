-- The glasshouse behind the garden gate: a dry urn where a moonflower should grow, and a copper still.
Scenes.Place{
    ambient = "audio/ambience/wind.ogg",
    back = "square",
    Scenes.Use{ target = "urn", item = "watering_can" },
    Scenes.PickUp{ item = "moonflower", when = { Progress.Changed("glasshouse", "urn") } },
    Scenes.Look{ at = "still", area = { 740, 330, 240, 200 } },
    Scenes.Exit{ to = "square", area = { 430, 560, 200, 90 }, direction = "down" },
}

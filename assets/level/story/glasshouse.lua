-- The glasshouse behind the garden gate: a dry urn where a moonflower should grow, and a copper still whose
-- pipes must be joined once its burner is lit.
local watered = Progress.Changed("glasshouse", "urn")

Scenes.Place{
    ambient = "audio/ambience/wind.ogg",
    back = "square",
    Scenes.Show{ picture = "still_lit", when = { Progress.Finished("still") } },
    Scenes.Use{ target = "urn", item = "watering_can" },
    Scenes.Show{ picture = "moonflower_light", when = { watered }, unless = { Progress.Took("moonflower") } },
    Scenes.PickUp{ item = "moonflower", when = { watered } },
    Scenes.Look{ at = "still", area = { 740, 330, 240, 200 } },
    Scenes.Look{ at = "still_pipes", area = { 740, 330, 240, 200 }, when = { Progress.Finished("still") } },
    Scenes.Exit{ to = "square", area = { 380, 566, 70, 84 }, direction = "down" },
}

-- Fenn's boathouse: shelves full of tackle, and matches in the dark corner.
Scenes.Place{
    ambient = "audio/ambience/water.ogg",
    back = "jetty",
    Scenes.Look{ at = "net_loft", area = { 620, 170, 340, 370 } },
    Scenes.PickUp{ item = "matches" },
    Scenes.Exit{ to = "jetty", area = { 400, 560, 220, 90 }, direction = "down" },
}

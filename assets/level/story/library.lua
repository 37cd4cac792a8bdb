-- Odile's library. She needs her chart back on its stand, and a moonflower for her ink.
local met = Progress.Finished("odile_meet")
local charted = Progress.Changed("library", "chart_stand")
local flowered = Progress.Changed("library", "vase")

Scenes.Place{
    ambient = "audio/ambience/clockwork.ogg",
    back = "square",
    Scenes.Show{ picture = "odile" },
    Scenes.Spot{ talk = "odile_meet", picture = "odile", unless = { met } },
    Scenes.Spot{ name = "odile_waiting", thought = "odile_waiting", picture = "odile", when = { met } },
    Scenes.Spot{
        talk = "odile_thanks",
        picture = "odile",
        when = { met, charted, flowered },
        unless = { Progress.Finished("odile_thanks") },
        speaksUp = true,
    },
    Scenes.Look{ at = "lost_property", area = { 420, 445, 186, 102 }, when = { met } },
    Scenes.Look{ at = "reading_desk", area = { 590, 400, 380, 230 }, when = { Progress.Finished("lost_property") } },
    Scenes.Look{ at = "chart_scraps", area = { 40, 120, 300, 260 }, when = { met } },
    Scenes.Use{ target = "chart_stand", item = "chart" },
    Scenes.Use{ target = "vase", item = "moonflower" },
    Scenes.Trigger{ when = { charted }, once = "task1@chart" },
    Scenes.Trigger{ when = { flowered }, once = "task2@moonflower" },
    Scenes.Exit{ to = "square", area = { 430, 560, 200, 90 }, direction = "down" },
}

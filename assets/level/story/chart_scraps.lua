-- The wind through the library's window scattered the chart of the mere. Odile stays at her lectern meanwhile.
local flowered = Progress.Changed("library", "vase")

Scenes.Gathering{
    brand = "pieces",
    Scenes.Show{ picture = "odile" },
    Scenes.Show{ picture = "chart_stand" },
    Scenes.Show{ picture = "vase", unless = { flowered } },
    Scenes.Show{ picture = "vase_after", when = { flowered } },
}

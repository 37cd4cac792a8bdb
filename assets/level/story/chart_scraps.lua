-- The wind through the library's window scattered the chart of the mere.
Scenes.Gathering{ brand = "pieces" }

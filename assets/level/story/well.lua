-- The well in the square, whose crank winds its bucket up. Someone left a watering can on its rim, and the moss
-- has grown over it.
Scenes.CloseUp{
    Scenes.Show{ picture = "rope_down", unless = { Progress.Changed("well", "crank") } },
    Scenes.Use{ target = "crank" },
    Scenes.Use{ target = "moss" },
    Scenes.PickUp{ item = "watering_can" },
}

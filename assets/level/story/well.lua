-- The well in the square. Someone left a watering can on its rim, and the moss has grown over it.
Scenes.CloseUp{
    Scenes.Show{ picture = "rope_down", unless = { Progress.Changed("well", "rope") } },
    Scenes.Use{ target = "rope" },
    Scenes.Use{ target = "moss" },
    Scenes.PickUp{ item = "watering_can" },
}

-- The well in the square. Someone left a watering can in the bucket.
Scenes.CloseUp{
    Scenes.Use{ target = "rope" },
    Scenes.Use{ target = "moss" },
    Scenes.PickUp{ item = "watering_can" },
}

-- The still, which turns the glasshouse's oils into lamp oil once its burner is lit.
Scenes.CloseUp{
    Scenes.Use{ target = "burner", item = "matches" },
}

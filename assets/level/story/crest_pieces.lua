-- The crest that opened the tower lies broken on the rocks.
Scenes.Gathering{ brand = "pieces" }

-- The Vantor's lenses, which must carry its light around the whole mere.
MiniGame.InStory("nodes")

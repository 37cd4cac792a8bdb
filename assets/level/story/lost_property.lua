-- The library's drawers of things left behind, which Odile wants back with their owners.
MiniGame.InStory("belongings")

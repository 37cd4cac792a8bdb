-- The tower door's lock of lamps.
MiniGame.InStory("lightsout")

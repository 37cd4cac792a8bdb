-- The padlock on Fenn's tackle chest.
MiniGame.InStory("padlock")

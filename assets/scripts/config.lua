-- The screen and the volumes that a new player starts with. Levels are in thousandths.
width = 1024
height = 768
fullscreen = 0
fixAspectRatio = 1
defaultSoundLevel = 900
defaultMusicLevel = 850

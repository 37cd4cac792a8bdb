-- The game's main script. It opens the first screen and from then on runs the commands of the buttons.
dofile("scripts/transitions/presets.lua")
dofile("scripts/ui.lua")
dofile("scripts/searches.lua")
dofile("scripts/frontend.lua")
dofile("scripts/hud.lua")
dofile("scripts/scenes.lua")
dofile("scripts/minigame.lua")
dofile("level/puzzleroom/open.lua")

OpenWindow(WndGame{ name = "mainwindow" })
LoadCurrentPlayer()
SwapToState("level/menus/splash.lua")
CommandLoop()

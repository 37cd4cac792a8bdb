-- Where the loading screen leads, once the host knows that the game can be played.
Host.Ready()
GoToMainMenu()

if GetCorruptedFile() then
    PushNavLevel("level/menus/damagedfile.lua")
end

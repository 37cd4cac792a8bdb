-- Where the loading screen leads.
GoToMainMenu()

if GetCorruptedFile() then
    PushNavLevel("level/menus/damagedfile.lua")
end

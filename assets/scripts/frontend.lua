-- The ways between the menus. The story defines StartStory(), and the puzzle room OpenPuzzleRoom().

local kDifficultyKey = "_game_difficulty_@"
kRelaxed, kDemanding = 0, 1

-- Call this after every change of player: until then, whatever is saved is the previous player's progress.
function LoadCurrentPlayer()
    if GetNumUsers() > 0 then
        LoadUserData()
        SetUseCustomCursor(GetUseCustomCursor())
    end
end

-- The menus share one piece, which plays on from each to the next.
local kTheme = "audio/music/theme.ogg"
local kLakeside = "audio/ambience/water.ogg"

local function PlayMenuSounds()
    PlayMusic(kTheme)
    PlayAmbient(kLakeside)
end

-- Leaves everything for the main menu, by way of the name entry if there is no player.
function GoToMainMenu()
    local screen = GetNumUsers() > 0 and "level/menus/mainmenu.lua" or "level/menus/newplayer.lua"
    GameToSingleState("SwapToNavLevel", screen)
    PlayMenuSounds()
end

function HasBegunStory()
    return GetCondition(kDifficultyKey .. kRelaxed) or GetCondition(kDifficultyKey .. kDemanding)
end

function ChooseDifficulty(difficulty)
    if not HasBegunStory() then
        AddCondition(kDifficultyKey .. difficulty)
        RefreshHintsTime()
    end
end

function OpenOptions()
    PushNavLevel("level/menus/options.lua")
end

function OpenPauseMenu()
    PushNavLevel("level/menus/pausemenu.lua")
end

-- The credits end in the main menu.
function ShowCredits()
    GameToSingleState("SwapToNavLevel", "level/menus/credits.lua")
    PlayMenuSounds()
end

function ConfirmQuit()
    UI.Confirm{ title = "quit_title", text = "quit_text", yes = "menu_quit", command = QuitGame }
end

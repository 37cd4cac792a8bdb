local kColumn = 270
-- Once the story is over, the Vantor burns over the mere, and the first button begins the story anew.
local over = Story.IsOver()

local function Play()
    if HasBegunStory() and not over then
        StartStory()
    else
        PushNavLevel("level/menus/difficulty.lua")
    end
end

local function PlayLabel()
    if over then
        return "menu_play_again"
    end
    return HasBegunStory() and "menu_continue" or "menu_play"
end

local function Entry(row, name, label, command)
    return UI.Button{ name = name, label = label, x = kColumn, y = 392 + 56 * row, command = command }
end

MakeState{
    type = "StateMainMenu",
    name = "mainmenu",
    config = Transitions.fade,
    allowInNavigationGraph = false,

    ZktContainer{
        name = "MainContainer",
        UI.Backdrop(over and "level/menus/credits_page" or "level/menus/title"),
        ZktParticles{ path = "level/menus/fireflies.lua" },
        UI.Picture{ image = "level/menus/logo_small", x = kColumn, y = 146 },
        UI.Text{ label = "menu_welcome", style = "small", x = kColumn - 150, y = 262, w = 300, h = 30 },
        UI.Text{ name = "username", style = "heading", x = kColumn - 200, y = 286, w = 400, h = 42 },

        UI.Button{
            name = "btn_play",
            label = PlayLabel(),
            size = "large",
            accent = true,
            x = kColumn,
            y = 378,
            command = Play,
        },
        Entry(1, "btn_puzzles", "menu_puzzle_room", function() OpenPuzzleRoom() end),
        Entry(2, "btn_players", "menu_players", function() PushNavLevel("level/menus/players.lua") end),
        Entry(3, "btn_options", "menu_options", OpenOptions),
        Entry(4, "btn_credits", "menu_credits", ShowCredits),
        Entry(5, "btn_quit", "menu_quit", ConfirmQuit),
        UI.OnFirstUpdate(Story.TellUntoldEnd),
    },
}

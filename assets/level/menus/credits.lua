CreditsFont = { font = "fonts/default.mvec", fontSize = 20 }

-- Where the story has just ended, a host may allow a new game to be offered.
local restart = Story.justEnded and Host.OffersRestart()
Story.justEnded = nil

local credits = {
    type = "StateCredits",
    name = "credits",
    config = Transitions.fade,
    allowInNavigationGraph = false,
    CreditsConfig = { creditsFile = "level/menus/credits.txt", minY = 160, maxY = 600, speed = 30, xPos = 130 },

    ZktContainer{ name = "MainContainer", UI.Backdrop("level/menus/credits_page"), UI.Backdrop("level/menus/credits_panel") },
    -- The lines come out from under this, and pass under it again.
    UI.Backdrop("level/menus/credits_frame"),
    UI.Text{ label = "menu_credits", style = "title", x = 80, y = 84, w = 400, h = 56 },
    UI.Button{
        name = "btn_done", label = "pause_main_menu", size = restart and "small", x = restart and 190 or 280, y = 664,
        command = GoToMainMenu,
    },
    UI.OnFirstUpdate(function() ZktSetCancelButton("btn_done") end),
}

if restart then
    table.insert(credits, UI.Button{
        name = "btn_restart", label = "menu_play_again", size = "small", accent = true, x = 370, y = 664,
        command = Host.Restart,
    })
end
MakeState(credits)

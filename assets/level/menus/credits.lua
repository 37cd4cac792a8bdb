CreditsFont = { font = "fonts/default.mvec", fontSize = 20 }

MakeState{
    type = "StateCredits",
    name = "credits",
    config = Transitions.fade,
    allowInNavigationGraph = false,
    CreditsConfig = { creditsFile = "level/menus/credits.txt", minY = 160, maxY = 600, speed = 30, xPos = 130 },

    ZktContainer{ name = "MainContainer", UI.Backdrop("level/menus/credits_page"), UI.Backdrop("level/menus/credits_panel") },
    -- The lines come out from under this, and pass under it again.
    UI.Backdrop("level/menus/credits_frame"),
    UI.Text{ label = "menu_credits", style = "title", x = 80, y = 84, w = 400, h = 56 },
    UI.Button{ name = "btn_done", label = "pause_main_menu", x = 280, y = 664, command = GoToMainMenu },
    UI.OnFirstUpdate(function() ZktSetCancelButton("btn_done") end),
}

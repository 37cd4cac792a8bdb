local function SaveAnd(action)
    return function()
        SaveGame()
        action()
    end
end

UI.Dialog{
    name = "pausemenu",
    size = "narrow",
    title = "pause_title",
    cancel = "btn_resume",
    UI.Button{ name = "btn_resume", label = "pause_resume", size = "large", accent = true, y = -68, command = PopState },
    UI.Button{ name = "btn_options", label = "menu_options", y = 12, command = OpenOptions },
    UI.Button{ name = "btn_mainmenu", label = "pause_main_menu", y = 76, command = SaveAnd(GoToMainMenu) },
    UI.Button{ name = "btn_quit", label = "menu_quit", y = 140, command = SaveAnd(ConfirmQuit) },
}

-- What a mini-game shows when it is solved, skipped or declared done.

local function Button(name, x, action)
    local function Close()
        MiniGame.CloseCompleteScreen(action)
    end
    return UI.Button{ name = "btn_" .. name, label = "minigame_" .. name, x = x, y = 100, command = Close }
end

local again = MiniGame.InPuzzleRoom()

UI.Dialog{
    name = "minigame_complete",
    title = "minigame_complete_title",
    default = "btn_continue",
    cancel = "btn_continue",
    UI.Picture{ image = "level/minigames/frame/seal", y = 5 },
    again and Button("again", -115, MiniGame.Restart),
    Button("continue", again and 115 or 0, MiniGame.Finish),
    NuvraSoundObject{ sounds = { "audio/fx/fx_core_popup_success.ogg" } },
}

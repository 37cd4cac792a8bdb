-- What a mini-game shows when it is solved, skipped or declared done.

local function Button(name, x, action)
    local function Close()
        MiniGame.CloseCompleteScreen(action)
    end
    return UI.Button{ name = "btn_" .. name, label = "minigame_" .. name, x = x, y = 100, command = Close }
end

local again = MiniGame.InPuzzleRoom()
-- Only a game that was seen solved is congratulated.
local ending = MiniGame.Ending()
local solved = ending == "finished"
MiniGame.KeepEnding(ending)

UI.PlayDialog{
    name = "minigame_complete",
    title = solved and "minigame_complete_title" or "minigame_" .. ending .. "_title",
    titleName = "ending_title",
    default = "btn_continue",
    cancel = "btn_continue",
    solved and UI.Picture{ name = "seal", image = "level/minigames/frame/seal", y = 5 },
    not solved and UI.Text{ name = "ending_note", label = "minigame_" .. ending .. "_note", x = -260, y = -35,
        w = 520, h = 70 },
    again and Button("again", -115, MiniGame.Restart),
    Button("continue", again and 115 or 0, MiniGame.Finish),
    solved and NuvraSoundObject{ sounds = { "audio/fx/fx_core_popup_success.ogg" } },
}

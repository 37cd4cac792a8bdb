-- Once the story has been seen to its end, a choice begins it anew, and the dialog says so above the choices.
local anew = Story.IsOver()
local kChoicesY = anew and 40 or 0

local function Choice(name, difficulty, x)
    local function Choose()
        if Story.IsOver() then
            Story.Forget()
        end
        ChooseDifficulty(difficulty)
        PopState()
        StartStory()
    end
    return UI.Group{
        x = x,
        y = kChoicesY,
        UI.Picture{ image = "level/menus/" .. name, y = -62 },
        UI.Text{ label = name .. "_text", style = "small", x = -135, y = 8, w = 270, h = 120 },
        UI.Button{ name = "btn_" .. name, label = name, accent = difficulty == kDemanding, y = 166, command = Choose },
    }
end

UI.Dialog{
    name = "difficulty",
    size = anew and "large" or "medium",
    title = "difficulty_title",
    cancel = "btn_close",
    anew and UI.Text{ name = "anew", label = "difficulty_anew", x = -290, y = -200, w = 580, h = 60 },
    Choice("relaxed", kRelaxed, -150),
    Choice("demanding", kDemanding, 150),
    UI.RoundButton{ name = "btn_close", glyph = "close", x = 318, y = anew and -298 or -228, command = PopState },
}

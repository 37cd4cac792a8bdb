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
        UI.Picture{ image = "level/menus/" .. name, y = -62 },
        UI.Text{ label = name .. "_text", style = "small", x = -135, y = 8, w = 270, h = 120 },
        UI.Button{ name = "btn_" .. name, label = name, accent = difficulty == kDemanding, y = 166, command = Choose },
    }
end

UI.Dialog{
    name = "difficulty",
    size = "medium",
    title = "difficulty_title",
    cancel = "btn_close",
    Choice("relaxed", kRelaxed, -150),
    Choice("demanding", kDemanding, 150),
    UI.RoundButton{ name = "btn_close", glyph = "close", x = 318, y = -228, command = PopState },
}

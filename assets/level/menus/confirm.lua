-- The dialog of UI.Confirm.
local question = UI.question

local function Agree()
    PopState()
    question.command()
end

UI.Dialog{
    name = "confirm",
    title = question.title,
    cancel = "btn_no",
    UI.Text{ label = question.text, x = -225, y = -58, w = 450, h = 122 },
    UI.Button{ name = "btn_yes", label = question.yes, accent = true, x = -115, y = 100, command = Agree },
    UI.Button{ name = "btn_no", label = "cancel", x = 115, y = 100, command = PopState },
}

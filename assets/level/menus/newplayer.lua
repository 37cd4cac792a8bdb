-- The first player has nothing to go back to. For the others, this lies over the list of players.
local isFirst = GetNumUsers() == 0

-- A script can show and hide a text, but not change it.
local kProblems = { "name_empty", "name_taken" }

-- Shows that problem with the name and hides the others; without one it hides them all.
local function ShowProblem(problem)
    for _, name in ipairs(kProblems) do
        SetVisibleDisplayObject(name, name == problem)
    end
end

local function Problem(name)
    return UI.Text{ name = name, label = name, style = "warning", x = -225, y = 34, w = 450, h = 34, visible = false }
end

local function Accept()
    local name = string.match(ZktGetLabel("editRequestName"), "^%s*(.-)%s*$")
    if name == "" then
        ShowProblem("name_empty")
    elseif IsNameInUse(name) then
        ShowProblem("name_taken")
    else
        CreateNewUser(name)
        LoadCurrentPlayer()
        GoToMainMenu()
    end
end

UI.Dialog{
    type = "StateRequestName",
    name = "newplayer",
    title = "name_title",
    backdrop = isFirst and "level/menus/title",
    config = isFirst and Transitions.fade or Transitions.quick,
    cancel = not isFirst and "btn_cancel",
    -- What was wrong with the name no longer holds once the player changes it.
    nameChangeCommand = function()
        ShowProblem(nil)
    end,

    UI.Text{ label = "name_prompt", style = "small", x = -225, y = -56, w = 450, h = 32 },
    UI.Picture{ image = "level/menus/name_field", y = 6 },
    ZktTextField{
        name = "editRequestName",
        font = { "fonts/default.mvec", 26, UI.colours.sepia },
        flags = UI.kMiddle,
        transformMatrix = { x = -170, y = -16 },
        w = 340,
        h = 44,
        length_u = 13,
        ignore = "<>\\",
    },
    Problem("name_empty"),
    Problem("name_taken"),
    UI.Button{ name = "btn_ok", label = "ok", x = isFirst and 0 or -115, y = 102, command = Accept },
    not isFirst and UI.Button{ name = "btn_cancel", label = "cancel", x = 115, y = 102, command = PopState },
}

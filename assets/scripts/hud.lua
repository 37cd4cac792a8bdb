-- What the scripts of the status bar share. The story defines OpenDiary().

Hud = {}

-- An "image" with its top left corner at "x", "y".
function Hud.Picture(description)
    return UI.Picture(UI.Merge(description, { center = { x = 0, y = 0 } }))
end

-- A button of the status bar, made by "class" (such as ZktButton) with the looks "hud/<image>_up" and the rest,
-- its top left corner at "x", "y". "extra" holds further keys.
function Hud.Button(class, name, image, x, y, command, extra)
    local button = UI.Merge(extra or {}, UI.Looks("hud/" .. image))
    button.name, button.command, button.transformMatrix = name, command, { x = x, y = y }
    return class(button)
end

-- One of the three round buttons at the bar's left end, its middle at "x".
function Hud.BigButton(name, image, x, command)
    return Hud.Button(ZktButton, name, image, x - 38, 666, command, { hitAlpha = 200 })
end

Hud.kMenuX = 42

-- The bar's Menu button. A screen that lies over the bar and takes every click, such as a conversation, shows
-- one over the bar's own, which lies beneath it, so that Menu pauses there as everywhere.
function Hud.MenuButton(name)
    return Hud.BigButton(name, "menu", Hud.kMenuX, OpenPauseMenu)
end

local function SelectTab(tasks)
    ToggleItemPanelVisibility()
    EnableInventoryButton(tasks)
    EnableSympathyButton(not tasks)
    InvertHudSelection(tasks)
end

function Hud.ShowInventory()
    local showsTasks = GetPinCheckboxState("show_all_sympathy_btn")
    ForceShowSympathyBars(false)
    if showsTasks then
        SelectTab(false)
    end
end

-- Shows the card of everybody who has been met and still needs something.
function Hud.ShowTasks()
    SelectTab(true)
    dofile("level/common/characters/character_tasks.lua")
    local taskCounts, names = {}, {}
    for _, name in pairs(characterTasks) do
        if not taskCounts[name] then
            table.insert(names, name)
        end
        taskCounts[name] = (taskCounts[name] or 0) + 1
    end
    table.sort(names)

    Hud.showingAllTasks = true
    for _, name in ipairs(names) do
        for level = 0, taskCounts[name] - 1 do
            if GetCondition("_sympathy_" .. name .. "@" .. level) then
                ShowSympathyBarIconByCharacter(name, false)
            end
        end
    end
    Hud.showingAllTasks = false
end

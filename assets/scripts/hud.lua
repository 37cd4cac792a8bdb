-- What the scripts of the status bar share. The story defines OpenDiary().

Hud = {}

-- An "image" with its top left corner at "x", "y".
function Hud.Picture(description)
    return UI.Picture(UI.Merge(description, { center = { x = 0, y = 0 } }))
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

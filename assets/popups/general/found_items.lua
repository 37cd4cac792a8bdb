-- Gives the function that makes the dialog of what a search has yielded. The game puts the items' pictures into
-- "AdditionalContainer", in a row around its origin and each by its top left corner.
local kIconSize, kScale = 72, 1.25

return function(name, title)
    local corner = -kIconSize * kScale / 2
    UI.Dialog{
        type = "StateNuvraItems",
        name = name,
        title = title,
        default = "btn_ok",
        cancel = "btn_ok",
        UI.Picture{ image = "level/common/ui/showcase", y = 4 },
        -- The game takes the row out of the panel, so its place counts from the screen's corner.
        UI.Group{ name = "AdditionalContainer", x = UI.width / 2 + corner, y = UI.height / 2 + corner + 4, scale = kScale },
        UI.Button{ name = "btn_ok", label = "found_items_take", y = 100, accent = true, command = PopState },
    }
end

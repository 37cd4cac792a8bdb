-- The diary's pages, by number. The story adds each once the heroine has lived it: the first four with
-- PushCheckPointPage, the others when the conditions of diary_checkpoint_interactions_map.lua are met.
local function Page(number)
    return {
        UI.Text{ label = "diary_" .. number .. "_title", style = "inkHeading", x = 0, y = 0, w = 340, h = 44 },
        UI.Text{
            label = "diary_" .. number,
            style = "inkItalic",
            flags = UI.kLeft,
            x = 0,
            y = 56,
            w = 340,
            h = 380,
        },
    }
end

tables = {}
for number = 1, 23 do
    tables[number] = Page(number)
end

-- The diary's pages, by number. The story adds each with PushCheckPointPage once the heroine has lived it.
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
for number = 1, 4 do
    tables[number] = Page(number)
end

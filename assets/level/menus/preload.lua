-- What every screen uses stays loaded from the start.
local images = { "level/menus/title", "ui/shade", "ui/flourish" }

for size in pairs(UI.panelSizes) do
    table.insert(images, "ui/panel_" .. size)
end
for size in pairs(UI.buttonSizes) do
    for _, look in ipairs({ "up", "over", "down", "disabled" }) do
        table.insert(images, "ui/button_" .. size .. "_" .. look)
        table.insert(images, "ui/button_" .. size .. "_accent_" .. look)
    end
end

local sounds = {}
for _, sound in pairs(UI.sounds) do
    table.insert(sounds, { sound .. SfxGroup })
end

LoadAssetsFromScript{ images = images, sounds = sounds }

-- An item that is assembled from parts: its socket, and the tray of parts that opens to the right of it.
-- The items and their parts are listed in kit/assemblies.py. The status bar has room for two at a time.
dofile("level/common/assemblies.lua")

local kTrayLeft, kTrayWidth, kSlotPitch = 48, 330, 64

local function Move(distance)
    local ease = { { type = "SimpleEase", ease = 1 } }
    return { keyframes = { { index = 0, tweens = ease }, { index = 12, x = distance } } }
end

local function Fade(from, to)
    local steady = { { type = "SimpleEase", ease = 0 } }
    return { keyframes = { { index = 0, alpha = from, tweens = steady }, { index = 12, alpha = to } } }
end

hudPartsPanelMoveRightAnimation = Move(kTrayWidth + 8)
hudPartsPanelMoveLeftAnimation = Move(-kTrayWidth - 8)
hudPartsPanelOpenAnimation = Fade(0, 1)
hudPartsFadeInAnimation = Fade(0, 1)
hudPartsFadeOutAnimation = Fade(1, 0)
table.insert(hudPartsFadeOutAnimation.keyframes, { index = 13, blank = true })
hudPartsPanelCloseAnimation = hudPartsFadeOutAnimation

local item = {
    time = 1.3, -- seconds from a find until its tick
    Hud.Picture{ name = "partBackground", image = "level/common/parts/tray", x = kTrayLeft, y = -38 },
    ZktContainer{ name = "partSlider" },
    ZktContainer{
        name = "partContainer",
        UI.Picture{ name = "unselected", image = "level/common/parts/unselected" },
        UI.Picture{ name = "selected", image = "level/common/parts/selected", visible = false },
    },
}

for name, count in pairs(Assemblies.parts) do
    local slots = {}
    for slot = 1, count do
        slots[slot] = { x = kTrayLeft + kTrayWidth / 2 + kSlotPitch * (slot - (count + 1) / 2), y = 0 }
    end
    item[name .. "_ForcedElements"] = count
    item["partPos" .. count] = slots
end

MakeDisplayHierarchy(item)
PostChildrenCreate(item)

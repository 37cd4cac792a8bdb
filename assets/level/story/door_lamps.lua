-- The tower door's lock of lamps. The carving over the door shows the lamps that open it, and the photograph of
-- it lies beside the lock: the lock is dark until those lamps are pressed, so pressing them again opens it.
dofile("level/story/textures_island/door_key.lua")

local kSide = 5

local function LockedMap()
    local lit = {}
    local function Switch(row, column)
        if row >= 0 and row < kSide and column >= 0 and column < kSide then
            local index = row * kSide + column + 1
            lit[index] = not lit[index]
        end
    end
    for _, lamp in ipairs(doorKey) do
        for _, step in ipairs({ { 0, 0 }, { 0, -1 }, { 0, 1 }, { -1, 0 }, { 1, 0 } }) do
            Switch(lamp[1] + step[1], lamp[2] + step[2])
        end
    end
    local map = {}
    for index = 1, kSide * kSide do
        map[index] = lit[index] and 0 or 1
    end
    return map
end

MiniGame.InStory("lightsout", {
    keys = { map = LockedMap() },
    beside = { UI.Picture{ name = "carving_photo", image = "level/story/carving_photo", x = 122, y = 382, rotation = -4 } },
})

local kFolder = "level/minigames/library/"
local kVolumes = 10
local kFirstX, kSlotWidth, kBookY = 206, 68, 272
-- Volumes held by a brass clasp: they trade places only with a free volume.
local kClasped = { [3] = true, [6] = true, [8] = true }

-- Which volume stands in each slot: shuffled until at most one is in its place.
local function Shuffle()
    local volumes
    repeat
        volumes = {}
        for slot = 1, kVolumes do
            volumes[slot] = slot
        end
        for slot = kVolumes, 2, -1 do
            local other = RandRange(1, slot)
            volumes[slot], volumes[other] = volumes[other], volumes[slot]
        end
        local inPlace = 0
        for slot = 1, kVolumes do
            if volumes[slot] == slot then
                inPlace = inPlace + 1
            end
        end
    until inPlace <= 1
    return volumes
end

local function Volume(volume, slot)
    local picture = kFolder .. "volume_" .. volume .. "_"
    return LibraryBook{
        name = "volume_" .. volume,
        actualId = slot,
        orderId = volume,
        -- The key is spelt so.
        swapeable = not kClasped[volume],
        normalImage = picture .. "normal",
        glowImage = picture .. "glow",
        selectedImage = picture .. "selected",
        transformMatrix = { x = kFirstX + kSlotWidth * (slot - 1), y = kBookY },
        UI.Picture{ image = picture .. "normal" },
    }
end

-- The cupboard stands open from the moment the chronicle is in order.
local function OpenCase()
    return SContainer{
        conditions = {
            { name = "mg_libraryopen_library_case", value = true },
            { name = "mg_libraryopen_library_case_picked", value = true },
        },
        allRequired = false,
        ZktContainer{ name = "conditioned_elements", UI.Backdrop(kFolder .. "case_open") },
    }
end

local level = {
    id = "library",
    type = "StateMGLibraryPuzzle",
    swapSound = kFolder .. "swap.ogg",
    onCompleteSound = kFolder .. "open.ogg",
    reward = { x = 512, y = 530, item = "rose_coin" },

    MiniGame.Board(kFolder .. "board"),
    OpenCase(),
}
for slot, volume in ipairs(Shuffle()) do
    level[#level + 1] = Volume(volume, slot)
end
MiniGame.Level(level)

local kFolder = "level/minigames/belongings/"

-- Where the drawers and the baskets stand; see art.py. A drawer's position is the middle of its slot, and an
-- opened drawer comes forward over the one below it, so the lower rows are built first.
local kDrawersX, kDrawersY = { 314, 446, 578, 710 }, { 384, 276, 168 }
local kBasketsX, kBasketsY = { scribe = 290, clockmaker = 512, boatman = 734 }, 578

local function Drawers()
    local drawers = {}
    for _, y in ipairs(kDrawersY) do
        for _, x in ipairs(kDrawersX) do
            drawers[#drawers + 1] = MGDrawerBox{
                transformMatrix = { x = x, y = y },
                UI.Picture{ name = "closed", image = kFolder .. "drawer_closed" },
                UI.Picture{ name = "open", image = kFolder .. "drawer_open" },
            }
        end
    end
    return drawers
end

local function Basket(owner)
    return MGBasket{
        name = owner,
        transformMatrix = { x = kBasketsX[owner], y = kBasketsY },
        UI.Picture{ image = kFolder .. "basket_" .. owner },
    }
end

-- A basket takes its things at its own middle, at half their size. Each thing of an owner's group is drawn a
-- little aside from the middle of its belonging, the first to the left and the last to the right, so that all
-- three show side by side once they lie in their basket; in a drawer the shift stays within the drawer's floor.
local kThingSpacing = 24

local function Things(...)
    local names = { ... }
    local things = {}
    for index, name in ipairs(names) do
        local aside = (index - (#names + 1) / 2) * kThingSpacing
        things[index] = UI.Picture{ image = kFolder .. name, x = aside }
    end
    return things
end

MiniGame.Level{
    id = "belongings",
    type = "StateMGBelongings",
    belongingGroups = {
        scribe = Things("quill", "inkwell", "scroll"),
        clockmaker = Things("watch", "spring", "screwdriver"),
        boatman = Things("fishhook", "compass", "rope"),
    },

    MiniGame.Board(kFolder .. "board"),
    Basket("scribe"),
    Basket("clockmaker"),
    Basket("boatman"),
    Drawers(),
}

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

-- Each thing is drawn about the middle of its belonging, which is where the game measures a drop from; the
-- game itself lays the things of a basket side by side once they are in.
local function Things(...)
    local things = {}
    for index, name in ipairs({ ... }) do
        things[index] = UI.Picture{ image = kFolder .. name }
    end
    return things
end

-- Shown for a moment above the baskets when a thing has been let go of outside its basket: the game writes on
-- it whether it fell into another owner's basket or beside every basket.
local function RefusedNote()
    return UI.Group{
        name = "refusedNote",
        x = 512, y = 508,
        UI.Picture{ image = kFolder .. "note" },
        UI.Text{
            name = "refusedWords", label = "mg_belongings_refused",
            font = { "fonts/italic.mvec", 21, UI.colours.sepia },
            x = -320, y = -20, w = 640, h = 40,
        },
    }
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
    RefusedNote(),
}

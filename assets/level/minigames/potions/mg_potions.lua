local kFolder = "level/minigames/potions/"
local kShelfY, kVesselY, kDraughtY = 160, 420, 588
local kVesselX = { mortar = 230, kettle = 512, cauldron = 794 }

-- What the vessels brew, by product type; the ingredients are 1 to 7.
local kGreen, kAmber, kElixir = 11, 12, 13
local kIngredients = { "moonflower", "leaf", "mushroom", "acorn", "starfish", "snail", "apple" }

local function Ingredient(type, name)
    return PotionsProduct{
        name = name,
        productType = type,
        xtextoffset = 21, ytextoffset = 16,
        transformMatrix = { x = 188 + 108 * (type - 1), y = kShelfY },
        UI.Picture{ image = kFolder .. name },
    }
end

local function Draught(type, name, x, final)
    return PotionsProduct{
        name = "draught_" .. name,
        productType = type,
        isProduced = 1,
        isFinal = final and 1 or 0,
        xtextoffset = 21, ytextoffset = 24,
        transformMatrix = { x = x, y = kDraughtY },
        UI.Picture{ image = kFolder .. "draught_" .. name },
    }
end

local function Vessel(number, name, description)
    description.name = name
    description.cookwareType = number
    description.xtextoffset, description.ytextoffset = -17, 10
    description.transformMatrix = { x = kVesselX[name], y = kVesselY }
    description[1] = UI.Picture{ image = kFolder .. name }
    return PotionsCookware(description)
end

local level = {
    id = "potions",
    type = "StateMGPotions",
    reward = { x = kVesselX.kettle, y = 400, item = "lamp_oil" },

    MiniGame.Board(kFolder .. "board"),
    Potions{ name = "potions" },
    -- Each vessel waits for the brew of the one before it.
    Vessel(1, "mortar", {
        requiredProducts = { 1, 2 },
        producedProductType = kGreen,
        conditionToActivateOnSuccess = "potions_green_draught",
    }),
    Vessel(2, "kettle", {
        requiredProducts = { 3, 4 },
        producedProductType = kAmber,
        requiredConditionBeforeToUse = "potions_green_draught",
        conditionToActivateOnSuccess = "potions_amber_draught",
    }),
    Vessel(3, "cauldron", {
        requiredProducts = { kGreen, kAmber, 5 },
        producedProductType = kElixir,
        isFinal = true,
        requiredConditionBeforeToUse = "potions_amber_draught",
        conditionToActivateOnSuccess = "potions_elixir",
    }),
    Draught(kGreen, "green", kVesselX.mortar),
    Draught(kAmber, "amber", kVesselX.kettle),
    Draught(kElixir, "elixir", kVesselX.cauldron, true),
}
for type, name in ipairs(kIngredients) do
    level[#level + 1] = Ingredient(type, name)
end
MiniGame.Level(level)

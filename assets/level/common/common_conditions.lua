-- The items that combine in the inventory, in any scene. What an item does in a scene is in that scene's script.

local function Combination(result, first, second)
    return { type = "mixedItem", name = result, itemType = "_zkt_item_", itemComponent1 = first, itemComponent2 = second }
end

RegisterConditions{
    Combination("oar", "oar_blade", "oar_shaft"),
}

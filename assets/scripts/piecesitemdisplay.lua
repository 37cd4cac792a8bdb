-- An item that is put together from the pieces of its picture. They are listed in kit/assemblies.py.
dofile("level/common/assemblies.lua")

local item = { textPositionX = 66, textPositionY = -18 }
for name, corners in pairs(Assemblies.pieces) do
    item[name .. "_ForcedElements"] = #corners
    item[name .. "_partPos"] = corners
end

MakeDisplayHierarchy(item)
PostChildrenCreate(item)

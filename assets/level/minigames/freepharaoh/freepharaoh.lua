-- The board of the sliding pharaoh: its blocks, its picture and its three chambers. Each chamber is a map of
-- six rows of six cells, 80 pixels apart; a number stands on the top or left cell of that block, X on the
-- cells it covers and on the free ones. The pharaoh leaves through cell 17, the end of the third row.
local X = -1

piece0 = { texture = "level/minigames/freepharaoh/pharaoh", movementDirection = 4, lenght = 2, type = "pharaoh" }
piece1 = { texture = "level/minigames/freepharaoh/block_h2", movementDirection = 4, lenght = 2 }
piece2 = { texture = "level/minigames/freepharaoh/block_h3", movementDirection = 4, lenght = 3 }
piece3 = { texture = "level/minigames/freepharaoh/block_v2", movementDirection = 16, lenght = 2 }
piece4 = { texture = "level/minigames/freepharaoh/block_v3", movementDirection = 16, lenght = 3 }

gBackground = "level/minigames/freepharaoh/background"

local function Chamber(rows)
    return {
        xOffset = 80, yOffset = 80, xInit = 40, yInit = 40,
        escapeNode = 17, escapeNodeDirection = 4,
        piecesPositions = rows,
    }
end

gConfigMap0 = Chamber{
    { X, X, X, 3, 1, X },
    { 2, X, X, X, 3, X },
    { X, 0, X, X, X, X },
    { 1, X, X, 3, 3, X },
    { 1, X, X, X, X, 3 },
    { X, X, X, X, X, X },
}

gConfigMap1 = Chamber{
    { X, X, 3, 4, 3, X },
    { X, X, X, X, X, 3 },
    { X, 0, X, X, X, X },
    { 3, 3, X, X, 3, X },
    { X, X, 1, X, X, 3 },
    { X, X, X, X, X, X },
}

gConfigMap2 = Chamber{
    { 1, X, X, 3, X, X },
    { X, 3, X, X, 1, X },
    { X, X, 0, X, X, 3 },
    { 3, 2, X, X, 3, X },
    { X, X, X, X, X, 3 },
    { X, X, 2, X, X, X },
}

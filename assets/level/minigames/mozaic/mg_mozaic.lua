local kFolder = "level/minigames/mozaic/"
dofile(kFolder .. "boardlayout.lua")

local board = MozaicBoardLayout
board.transformMatrix = { x = board.x, y = board.y }
board.x, board.y = nil, nil
-- A tile is tried on the hexagons that lie this close to the pointer: half the distance between two
-- neighbours, so that it is only ever the nearest, and a tile is laid no further from where it is held.
board.minimumDistance = board.xOffsetPosition / 2

-- The rack's own y is also that of its tiles inside it, so they stand twice as low on the screen. The first
-- tile is the rightmost, and new ones slide in from the rack's left end.
MiniGame.Level{
    id = "mozaic",
    type = "StateMGMozaic",
    done = true,

    MiniGame.Board(kFolder .. "board"),
    MozaicMap(board),
    UI.Picture{ image = kFolder .. "glaze", x = 512, y = 384 },
    MozaicPieceBar{
        transformMatrix = { x = 25, y = 295 },
        piecesNumber = 4,
        piecesXOffset = 160,
        trashX1 = 830,
        trashY1 = 556,
        trashX2 = 954,
        trashY2 = 664,
    },
}

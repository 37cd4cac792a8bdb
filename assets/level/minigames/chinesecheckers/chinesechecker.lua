-- The board of Chinese checkers: fifteen holes in a triangle, with the apex empty. Pieces jump along the rows,
-- down the columns and down the diagonals to the right, which on the slanted board are the triangle's sides.
local X = -1

chineseCheckersMap3 = {
    { 0, X, X, X, X },
    { 1, 2, X, X, X },
    { 2, 1, 2, X, X },
    { 1, 2, 1, 2, X },
    { 2, 1, 2, 1, 2 },
}

-- The last piece must come home to the apex.
goalPosition3 = 1

-- North, east, south-east, south, west and north-west.
chineseMiniGameRules3 = 1 + 4 + 8 + 16 + 64 + 128

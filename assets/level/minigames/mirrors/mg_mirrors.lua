local kFolder = "level/minigames/mirrors/"
local kCell, kLeft, kTop = 110, 182, 196

-- A piece of the board, at a column and a row counted from 0.
local function Piece(image, column, row, keys)
    local piece = {
        transformMatrix = { x = kLeft + kCell * column, y = kTop + kCell * row },
        UI.Picture{ image = kFolder .. image },
    }
    for key, value in pairs(keys) do
        if type(key) == "string" then
            piece[key] = value
        end
    end
    for _, child in ipairs(keys) do
        piece[#piece + 1] = child
    end
    return MirrorsMGMirror(piece)
end

local function Mirror(name, column, row, orientation)
    return Piece("mirror", column, row, { name = name, mirrorOrientation = orientation })
end

-- The lamp's light reaches the crystal by way of the four mirrors of a loop round the board's middle; the
-- other three send it astray.
MiniGame.Level{
    id = "mirrors",
    type = "StateMGMirrors",
    done = true,

    MiniGame.Board(kFolder .. "board"),
    ZktContainer{
        name = "mirrorsContainer",
        Piece("lamp", 0, 1, { name = "lamp", isGenerator = 1 }),
        Piece("crystal", 3, 0, {
            name = "crystal",
            isReceptor = 1,
            -- Shown while the light arrives.
            UI.Picture{ name = "lit", image = kFolder .. "crystal_lit", visible = false },
        }),
        Mirror("mirror1", 2, 1, 0),
        Mirror("mirror2", 2, 3, 1),
        Mirror("mirror3", 5, 3, 1),
        Mirror("mirror4", 5, 0, 3),
        Mirror("astray1", 0, 3, 1),
        Mirror("astray2", 6, 0, 0),
        Mirror("astray3", 6, 2, 2),
    },
}

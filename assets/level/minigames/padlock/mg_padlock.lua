local kFolder = "level/minigames/padlock/"
local kCubesY = 450

-- A cube shows face 1 and, at each click, plays the turn away from the face it shows.
local function Cube(number, x)
    local turns = {}
    for face = 1, 4 do
        turns[face] = UI.Picture{ image = kFolder .. "turn" .. face, visible = face == 1 }
    end
    return SpinTexture{ name = "Cube" .. number, transformMatrix = { x = x, y = kCubesY }, unpack(turns) }
end

-- The bow of the lock springs up once it is open.
local function Shackle(open)
    return SContainer{
        conditions = { { name = "mg_padlock_solved", value = open } },
        ZktContainer{
            name = "conditioned_elements",
            UI.Backdrop(kFolder .. (open and "shackle_open" or "shackle_closed")),
        },
    }
end

MiniGame.Level{
    id = "padlock",
    type = "StateMGPadlock",

    Shackle(false),
    Shackle(true),
    MiniGame.Board(kFolder .. "board"),
    Cube(1, 352),
    Cube(2, 512),
    Cube(3, 672),
}

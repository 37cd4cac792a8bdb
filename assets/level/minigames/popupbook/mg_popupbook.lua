local kFolder = "level/minigames/popupbook/"

-- Something that stands up from the page when clicked, and lies down again at the next click. Its position
-- is the fold at its foot; the frames of its animations are as wide as in art.py.
local function Standing(name, x, y, frameWidth)
    return PopUpBookItem{
        name = name,
        transformMatrix = { x = x, y = y },
        animationName = kFolder .. name .. "_pop",
        returnAnimationName = kFolder .. name .. "_fold",
        -- It stays where it is once it stands.
        offsetPositionX = (frameWidth - frameWidth % 2) / 2,
        UI.Picture{ image = kFolder .. name .. "_folded" },
    }
end

-- Something that turns over to another picture at each click.
local function Turning(name, x, y, normal, swap)
    return PopUpBookItem{
        name = name,
        transformMatrix = { x = x, y = y },
        normalImage = kFolder .. normal,
        swapImage = kFolder .. swap,
        UI.Picture{ image = kFolder .. normal },
    }
end

MiniGame.Level{
    id = "popupbook",
    type = "StateMGPopUpBook",
    nothingToSolve = true,

    MiniGame.Board(kFolder .. "board"),
    Turning("sky", 190, 230, "moon", "sun"),
    Standing("lighthouse", 360, 470, 200),
    Standing("boat", 200, 600, 220),
    Turning("lamp", 650, 300, "lantern_dark", "lantern_lit"),
    Standing("heron", 820, 560, 180),
}

local kFolder = "level/minigames/jigsaw/"

-- The board's origin; the pieces are dealt over its left part and belong in the frame on its right, as
-- level/minigames/jigsaw/art.py draws them.
MiniGame.Level{
    id = "jigsaw",
    type = "StateMGPuzzle",
    done = true,
    sortArea = { w = 450, h = 590 },

    MiniGame.Board(kFolder .. "board"),
    MGPuzzle{
        name = "puzzle",
        transformMatrix = { x = 40, y = 90 },
        dragAlpha = 0.85,
        showGlow = true,
        dropShadow = true,
        imagePath = kFolder .. "pieces/",
        puzzlePath = kFolder .. "pieces.xml",
        dragArea = { w = 880, h = 590 },
    },
    UI.OnFirstUpdate(function()
        ZktSetFocus("puzzle")
    end),
}

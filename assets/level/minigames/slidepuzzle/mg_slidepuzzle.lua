local kFolder = "level/minigames/slidepuzzle/"

-- The tray's inner corner, and the picture of the whole at the right; see art.py.
local kTrayX, kTrayY = 152, 130

MiniGame.Level{
    id = "slidepuzzle",
    type = "StateMGSlidePuzzle",
    numGrids = 3,
    difficultyLevel = 41,
    puzzleImage = kFolder .. "picture",
    moveSound = "audio/fx/fx_piece_slide.ogg",
    done = true,

    MiniGame.Board(kFolder .. "board"),
    UI.Picture{ image = kFolder .. "preview", x = 806, y = 316 },
    UI.Group{ name = "puzzleContainer", x = kTrayX, y = kTrayY },
}

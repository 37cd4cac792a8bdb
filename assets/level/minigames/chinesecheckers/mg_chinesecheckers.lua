-- The board itself comes from chinesechecker.lua. Its holes stand 100 pixels apart, from (280, 150) in
-- "mainContainer", which here moves the triangle into the middle of the desk.
MiniGame.Level{
    id = "chinesecheckers",
    type = "MGChineseChecker",
    -- The reward must keep clear of the marbles, which take the clicks first.
    reward = { x = 850, y = 250, item = "arrow" },
    ui = UI.Button{
        name = "btnUndo", label = "mg_chinesecheckers_undo", size = "small", x = 930, y = 41,
        command = function() UndoLastMovement() end,
    },

    MiniGame.Board("level/minigames/chinesecheckers/board"),
    UI.Group{ name = "mainContainer", x = 154, y = -12 },
}

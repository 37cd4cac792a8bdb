-- The blocks and chambers come from freepharaoh.lua; "gameMainContainer" is where the board's top left stands.
MiniGame.Level{
    id = "freepharaoh",
    type = "MGFreePharaon",
    -- In the desk's corner beside the doorway, where the chamber stays in sight.
    -- In the desk's corner beside the doorway, where the chamber stays in sight.
    reward = { x = 912, y = 175, item = "key", scale = 0.6 },

    MiniGame.Board("level/minigames/freepharaoh/board"),
    UI.Group{ name = "mainContainer", UI.Group{ name = "gameMainContainer", x = 232, y = 92 } },
}

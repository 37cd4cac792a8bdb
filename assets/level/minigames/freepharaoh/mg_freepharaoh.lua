-- The blocks and chambers come from freepharaoh.lua; "gameMainContainer" is where the board's top left stands.
MiniGame.Level{
    id = "freepharaoh",
    type = "MGFreePharaon",
    reward = { x = 512, y = 372, item = "key" },

    MiniGame.Board("level/minigames/freepharaoh/board"),
    UI.Group{ name = "mainContainer", UI.Group{ name = "gameMainContainer", x = 232, y = 92 } },
}

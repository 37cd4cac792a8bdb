-- The cards, the clock and the rules are the game's own, from config.lua.
MiniGame.Level{
    id = "matchpairs",
    type = "StateMGMatchPairs",
    luaConfigFile = "level/minigames/matchpairs/config.lua",
    -- The time limit is the status bar's clock.
    addStatusBar = true,

    MiniGame.Board("level/minigames/matchpairs/board"),
}

-- The cut-scene before the opening pages: the Vantor's lamp goes out, and the mist rises. A click skips it.
-- Its last picture is the backdrop of the pages, so they come in over it without a jump.
MakeState{
    type = "StateMovie",
    name = "cutscene",
    allowInNavigationGraph = false,
    movieList = { "level/movies/lamp_out.swf" },
    actionOnComplete = "GameToSingleState('SwapToNavLevel', 'level/story/opening.lua')",

    ZktContainer{ name = "MainContainer", UI.Backdrop("level/menus/title") },
}

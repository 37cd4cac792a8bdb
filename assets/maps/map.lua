-- The map, from the status bar: a click on a place that the story has opened goes there.
MakeState{
    type = "NuvraMap",
    name = "map",
    startPage = "maps/page.lua",
    playerMarker = "maps/here",
    hintAvailableMarker = "maps/hint",
    config = Transitions.quick,
    addStatusBar = false,
    -- A page of places takes the place of all that the main container holds, so the drawing lies below it.
    UI.Backdrop("maps/town"),
    UI.Text{ label = "map_title", style = "inkHeading", x = 312, y = 46, w = 400, h = 44 },
    ZktContainer{ name = "MainContainer" },
    ZktContainer{
        name = "UIContainer",
        UI.RoundButton{ name = "btn_close", glyph = "close", x = 960, y = 64, command = PopTopNavLevel },
    },
}

-- The player's diary, from the status bar: two pages at a time of what they have lived so far.
MakeState{
    type = "StateDynamicDiary",
    name = "diary",
    config = Transitions.quick,
    addStatusBar = false,
    allowInNavigationGraph = false,
    ZktContainer{
        name = "MainContainer",
        UI.Shade(),
        UI.Picture{ image = "level/story/diary", x = UI.width / 2, y = UI.height / 2 },
        UI.Group{ name = "left_page", x = 150, y = 150 },
        UI.Group{ name = "right_page", x = 540, y = 150 },
        UI.RoundButton{ name = "btn_back_diary", glyph = "left", x = 150, y = 650,
            command = function() BookGoToNextSheet(false) end },
        UI.RoundButton{ name = "btn_next_diary", glyph = "right", x = 874, y = 650,
            command = function() BookGoToNextSheet(true) end },
        UI.RoundButton{ name = "btn_close", glyph = "close", x = 890, y = 96, command = PopTopNavLevel },
        UI.OnFirstUpdate(function() ZktSetCancelButton("btn_close") end),
    },
}

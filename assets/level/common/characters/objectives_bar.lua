-- A character's card in the status bar: the portrait, and the tasks beside it.
local kGlanceMs = 5000

-- A card that came up by itself, because a task was done, gives way to the inventory again.
local returnToInventory = not Hud.showingAllTasks and ZktMovieClip{
    commands = { [kGlanceMs] = Hud.ShowInventory },
    ZktContainer{ animation = { keyframes = { { index = 0 }, { index = kGlanceMs + 1 } } } },
}

MakeDisplayHierarchy{
    ObjectivesList{
        Hud.Picture{ image = "level/common/characters/card" },
        UI.Picture{ name = "character", x = 36, y = 46 },
        ObjectiveListItemsList{
            middle_background = "level/common/characters/row",
            maxTextWidth = 166,
            maxTextHeight = 26,
            textFontSize = 17,
            textX = 17,
            textY = -1,
            checkListXPos = 0,
            checkListYPos = 0,
            UI.Group{ name = "itemsListContainer", x = 72, y = 9 },
        },
        returnToInventory or nil,
    },
}

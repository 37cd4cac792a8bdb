-- A cabinet with a card for each mini-game.
dofile("level/puzzleroom/games.lua")

local kColumns, kCardWidth, kCardHeight = 7, 136, 146
local kCentreY = 384

local function Card(id, x, y)
    local function Play()
        -- The usage report tells apart the players who tried a game on its own.
        SetState("PlayedSimpleGame", 1)
        ResetPuzzleProgress()
        PushIntoTopNavLevel(MiniGame.ScriptOf(id))
    end
    local corner = { x = -kCardWidth / 2, y = -kCardHeight / 2 }
    return UI.Group{
        x = x,
        y = y,
        UI.Picture{ image = "level/minigames/" .. id .. "/thumbnail", y = -18 },
        ZktButton(UI.Merge({ name = "play_" .. id, transformMatrix = corner, command = Play },
                           UI.Looks("level/puzzleroom/card"))),
        UI.Text{
            label = "mg_" .. id .. "_title", font = { "fonts/default.mvec", 17, UI.colours.sepia },
            x = -60, y = 28, w = 120, h = 38,
        },
    }
end

-- Full rows, and a last one that is centred.
local function Cards(ids)
    local cards = {}
    local rows = (#ids + kColumns - 1 - (#ids - 1) % kColumns) / kColumns
    for index, id in ipairs(ids) do
        local column = (index - 1) % kColumns
        local row = (index - 1 - column) / kColumns
        local inRow = #ids - row * kColumns < kColumns and #ids - row * kColumns or kColumns
        local x = UI.width / 2 + (column - (inRow - 1) / 2) * kCardWidth
        cards[index] = Card(id, x, kCentreY + (row - (rows - 1) / 2) * kCardHeight)
    end
    return cards
end

MakeState{
    type = "PuzzleRoom",
    name = "puzzleroom",
    config = Transitions.fade,
    ZktContainer{
        name = "MainContainer",
        UI.Backdrop("level/puzzleroom/cabinet"),
        UI.Text{ label = "puzzle_room_title", style = "title", x = 292, y = 10, w = 440, h = 54 },
        Cards(PuzzleRoomGames),
        UI.Button{ name = "btn_back", label = "puzzle_room_back", x = UI.width / 2, y = 728, command = GoToMainMenu },
    },
}

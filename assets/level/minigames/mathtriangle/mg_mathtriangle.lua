local kFolder = "level/minigames/mathtriangle/"

-- Round the triangle from its top corner: places 1, 3 and 5 are the corners. Each counter starts on the place
-- that names it, which is also where it returns to from a drop beside the triangle.
local kPlaces = { { 512, 152 }, { 609, 320 }, { 706, 488 }, { 512, 488 }, { 318, 488 }, { 415, 320 } }
local kStart = { 6, 1, 5, 2, 4, 3 }
-- Beside the sides of places 1-3, 3-5 and 5-1.
local kMarkers = { { 704, 375 }, { 512, 570 }, { 320, 375 } }

local function Place(index)
    local x, y = kPlaces[index][1], kPlaces[index][2]
    return NumberPlaceholder{
        name = "place" .. index,
        startNumber = kStart[index],
        transformMatrix = { x = x, y = y },
        UI.Picture{ image = kFolder .. "place" },
    }
end

local function Counter(index)
    local number = kStart[index]
    local look = kFolder .. "number_" .. number .. "_"
    return DraggableNumber{
        name = "number" .. number,
        number = number,
        normalTexture = look .. "normal",
        overTexture = look .. "over",
        dragTexture = look .. "drag",
        transformMatrix = { x = kPlaces[index][1], y = kPlaces[index][2] },
    }
end

local function Marker(index)
    return CountMarker{
        name = "count" .. (index - 1),
        normalTexture = kFolder .. "marker",
        correctTexture = kFolder .. "marker_correct",
        transformMatrix = { x = kMarkers[index][1], y = kMarkers[index][2] },
        ZktBitmap{ name = "markerImage" },
        UI.Text{ name = "markerText", label = UI.Literal("0"), style = "heading", x = -36, y = -22, w = 72, h = 44 },
    }
end

local places, counters, markers = {}, {}, {}
for index = 1, #kPlaces do
    places[index], counters[index] = Place(index), Counter(index)
end
for index = 1, #kMarkers do
    markers[index] = Marker(index)
end

MiniGame.Level{
    id = "mathtriangle",
    type = "StateMGMathTriangle",
    mathTriangleResults = { 9, 10, 11, 12 },
    -- The game ends at the drop that solves it: leave the solved triangle in sight a moment first.
    actionOnComplete = "EndMinigame(1500)",

    MiniGame.Board(kFolder .. "board"),
    UI.Text{
        name = "desired_result", label = UI.Literal("0"),
        font = { "fonts/title.mvec", 52, UI.colours.candle }, x = 462, y = 341, w = 100, h = 70,
    },
    UI.Group{ name = "places", places },
    UI.Group{ name = "markers", markers },
    UI.Group{ name = "numbers", counters },
}

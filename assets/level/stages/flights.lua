-- What flies across a scene. A frame is one update. The game moves the keyframes "beforeHalfWay" and "halfway"
-- onto the flight's middle point and "ending" onto its goal, and takes everything away with the last frame.

dofile("scripts/circle.lua")

local easeIn = { { type = "SimpleEase", ease = -1 } }
local easeOut = { { type = "SimpleEase", ease = 1 } }
local steadily = { { type = "SimpleEase", ease = 0 } }

-- From the bottle to the target, then round it. The game counts frames 34 to 68 from the target; after them the
-- sparks rest on it until they have died out.
local function HintKeyframes()
    local keyframes = {
        { index = 0, x = 0, y = 0, tweens = easeOut },
        { index = 31, label = "ending", x = 0, y = 0, tweens = steadily },
    }
    for frame = 34, 66, 2 do
        local cos, sin = CirclePoint((frame - 34) * 15)
        local x, y = 44 * cos, 44 * sin
        table.insert(keyframes, { index = frame, x = x, y = y, tweens = steadily })
    end
    table.insert(keyframes, { index = 68, x = 0, y = 0 })
    table.insert(keyframes, { index = 135 })
    return keyframes
end

mechanicHintAnimation = { keyframes = HintKeyframes() }

-- Up to the middle point at that size, a moment's rest, and down into the status bar.
local function ShowAndStow(scale, lastFrame)
    return {
        keyframes = {
            { index = 0, x = 0, y = 0, scaleX = 0.9, scaleY = 0.9, tweens = easeOut },
            { index = 20, label = "beforeHalfWay", x = 0, y = 0, scaleX = scale, scaleY = scale },
            { index = 30, label = "halfway", x = 0, y = 0, scaleX = scale, scaleY = scale, alpha = 1, tweens = easeIn },
            { index = 50, label = "ending", x = 0, y = 0, scaleX = 0.7, scaleY = 0.7, alpha = 0 },
            { index = lastFrame, alpha = 0 },
        },
    }
end

-- An item that was picked up, and the sparks that go with it. Their end also brings the dialog of an assembled
-- item, so they outlast the flight of its last part.
dummyAnimation_items = ShowAndStow(1.4, 51)
achievedItemAnimation = ShowAndStow(1, 84)

-- The picture of the button that opens a search for parts.
mechanicAnimation = ShowAndStow(1.2, 72)

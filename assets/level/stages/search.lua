-- The word list's place and the animations of hidden-object scenes. An animation's frame is one update.

wordListX, wordListY = 242, 674
wordListColumns = 4
wordListSpacingH, wordListSpacingV = 140, 28

local easeIn = { { type = "SimpleEase", ease = -1 } }
local easeOut = { { type = "SimpleEase", ease = 1 } }

-- A found object swells under the pointer, and melts away upward.
foundAnimation1 = {
    keyframes = {
        { index = 0, tweens = easeOut },
        { index = 10, y = -6, scaleX = 1.5, scaleY = 1.5, alpha = 1 },
        { index = 18, y = -8, scaleX = 1.5, scaleY = 1.5, alpha = 1, tweens = easeIn },
        { index = 38, y = -46, scaleX = 1.1, scaleY = 1.1, alpha = 0 },
    },
}

-- An item of level/common/item_types.lua is shown in the middle of the screen, and drops into the status bar. The
-- game moves the labelled keyframes onto these two points.
gHalfWayPositionForItemX, gHalfWayPositionForItemY = 512, 320
gFinalPositionForItemsX, gFinalPositionForItemsY = 512, 720
dummyAnimation = {
    keyframes = {
        { index = 0, tweens = easeOut },
        { index = 28, label = "beforeHalfWay", x = 0, y = 0, scaleX = 2, scaleY = 2, alpha = 1 },
        { index = 52, label = "halfway", x = 0, y = 0, scaleX = 2, scaleY = 2, alpha = 1, tweens = easeIn },
        { index = 80, label = "ending", x = 0, y = 0, scaleX = 0.6, scaleY = 0.6, alpha = 0 },
    },
}

-- The object whose word was clicked hops twice.
pAnim = {
    keyframes = {
        { index = 0 },
        { index = 30, y = 0, tweens = easeOut },
        { index = 38, y = -8, tweens = easeIn },
        { index = 46, y = 0, tweens = easeOut },
        { index = 52, y = -4, tweens = easeIn },
        { index = 58, y = 0 },
    },
}

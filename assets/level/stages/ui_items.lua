-- The inventory: one row of slots, which hud/art.py paints.
gItemsOffsetX, gItemsOffsetY = 324, 672
gNumberOfVisibleItems, gGridColumns = 5, 5
gMaxItemsWidth, gMaxItemsHeight = 82, 82
gSpaceBetweenItems, gVSpaceBetweenItems = 86, 0

-- The size of the magnifying glass, whose frame level/common/items.py paints, and how much it enlarges.
gMagnifyingGlassX, gMagnifyingGlassY = 200, 150
gMagnifyingGlassScaleX, gMagnifyingGlassScaleY = 3, 3

-- The word list of hidden-object scenes, on parchment: plain words, those with an explanation, and the rewards.
gFont, gFontSize = "fonts/title.mvec", 18
gNormalColor = { r = 0.231, g = 0.149, b = 0.086 }
gYellowColor = { r = 0.6, g = 0.14, b = 0.18 }
gGreenColor = { r = 0.05, g = 0.38, b = 0.42 }

-- The inventory: one row of slots, which hud/art.py paints.
gItemsOffsetX, gItemsOffsetY = 324, 672
gNumberOfVisibleItems, gGridColumns = 5, 5
gMaxItemsWidth, gMaxItemsHeight = 82, 82
gSpaceBetweenItems, gVSpaceBetweenItems = 86, 0

-- The part of the scene that the magnifying glass takes in, and how much it enlarges it.
gMagnifyingGlassX, gMagnifyingGlassY = 48, 48
gMagnifyingGlassScaleX, gMagnifyingGlassScaleY = 2, 2

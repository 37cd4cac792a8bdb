-- The inventory: one row of slots, which hud/art.py paints.
gItemsOffsetX, gItemsOffsetY = 324, 672
gNumberOfVisibleItems, gGridColumns = 5, 5
gMaxItemsWidth, gMaxItemsHeight = 82, 82
gSpaceBetweenItems, gVSpaceBetweenItems = 86, 0

-- The size of the magnifying glass, whose frame level/common/items.py paints, and how much it enlarges.
gMagnifyingGlassX, gMagnifyingGlassY = 200, 150
gMagnifyingGlassScaleX, gMagnifyingGlassScaleY = 2, 2

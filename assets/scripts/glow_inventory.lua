-- The inventory lights up as an item arrives in it. The frames are milliseconds.
local steadily = { { type = "SimpleEase", ease = 0 } }

MakeDisplayHierarchy(ZktMovieClip{
    name = "item_panel_glow",
    autoPlay = false,
    visible = false,
    UI.Picture{
        image = "level/common/ui/inventory_glow", x = 512, y = 712, blendMode = 2,
        animation = {
            keyframes = {
                { index = 0, alpha = 0, tweens = steadily },
                { index = 150, alpha = 0.7, tweens = steadily },
                { index = 700, alpha = 0 },
            },
        },
    },
})

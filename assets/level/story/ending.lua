-- The Vantor burns again over the mere, and the credits follow.
dofile("scripts/pages.lua")

Pages.Screen{
    name = "ending",
    pages = "level/story/pages/ending.lua",
    backdrop = "level/menus/credits_page",
    music = "audio/music/theme.ogg",
    finish = Story.Finish,
}

-- The Vantor burns again over the mere, and the credits follow.
dofile("level/story/pages.lua")

Pages.Screen{
    name = "ending",
    pages = "level/story/ending_pages.lua",
    backdrop = "level/menus/credits_page",
    music = "audio/music/theme.ogg",
    finish = ShowCredits,
}

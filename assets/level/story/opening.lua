-- The evening that the story begins, told over the dark mere.
dofile("scripts/pages.lua")

Pages.Screen{
    name = "opening",
    pages = "level/story/pages/opening.lua",
    backdrop = "level/menus/title",
    music = "audio/music/theme.ogg",
    finish = Story.Begin,
}

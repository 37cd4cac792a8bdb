-- The evening that the story begins, told over the dark mere.
dofile("level/story/pages.lua")

Pages.Screen{
    name = "opening",
    pages = "level/story/opening_pages.lua",
    backdrop = "level/menus/title",
    music = "audio/music/theme.ogg",
    finish = Story.Begin,
}

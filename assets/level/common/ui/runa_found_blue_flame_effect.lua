-- Plays over the status bar when the button that opens a search for parts has flown into it.
interactiveMovieClipInstance = InteractiveMovieClip{
    interactivMovieClipType = 3,
    autoHideOncePlayed = true,
    sounds = { "audio/fx/fx_flame.ogg" },
    transformMatrix = { x = 512, y = 700 },
    ZktParticles{ path = "scripts/fx/cold_flame.lua", playTime = 600, autoPlay = false },
}

-- Plays over the cards when a character's last task is done.
interactiveMovieClipInstance = NuvraInteractiveMovieClip{
    interactivMovieClipType = 3,
    autoHideOncePlayed = true,
    sounds = { "audio/fx/fx_bell.ogg" },
    ZktParticles{
        path = "scripts/fx/TreeParticle.lua",
        playTime = 1500,
        autoPlay = false,
        transformMatrix = { x = 126, y = 50 },
    },
}

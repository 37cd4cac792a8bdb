-- The tuning and the pictures of Twin Charms. The pictures and sounds lie in the folder "path".
Settings{
    path = "level/minigames/matchpairs",
    columnCount = 5,
    rowCount = 4,
    borderLeft = 200,
    borderRight = 200,
    borderTop = 90,
    borderBottom = 100,
    memorizeTime = 3,
    showWrongPairTime = 0.9,
    startLevelTime = 90,
    clockX = 866,
    clockY = 4,
    textureCardBackface = "card_back",
    textureCardFace = "card_face",
    textureShadow = "card_shadow",
    sfxCardClick = "flip.ogg",
    sfxCorrectPair = "pair.ogg",
    sfxWrongPair = "wrong.ogg",
    sfxGameWon = "won.ogg",
    sfxGameLost = "lost.ogg",
}

for _, charm in ipairs({
    "anchor", "fish", "starfish", "seashell", "crab", "compass", "bell", "kettle",
    "lantern", "key", "teacup", "hourglass", "quill", "moon", "butterfly", "snail",
}) do
    DefineCard("charms/" .. charm)
end

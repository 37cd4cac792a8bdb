-- The games of the puzzle room, by their folders in level/minigames.
PuzzleRoomGames = {
    "filler",
    "lightsout",
    "mathtriangle",
    "matchpairs",
    "nodes",
    "slidepuzzle",
    "padlock",
    "doorsmaze",
    "chinesecheckers",
    "pushmarbles",
    "turns",
    "belongings",
    "jump",
    "popupbook",
    "spell",
    "freepharaoh",
}

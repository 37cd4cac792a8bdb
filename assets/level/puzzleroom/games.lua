-- The games of the puzzle room, by their folders in level/minigames.
PuzzleRoomGames = {
    "lightsout",
    "mathtriangle",
    "matchpairs",
    "nodes",
    "slidepuzzle",
    "padlock",
    "doorsmaze",
    "chinesecheckers",
}

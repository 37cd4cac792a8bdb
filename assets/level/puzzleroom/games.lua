-- The games of the puzzle room, by their folders in level/minigames.
PuzzleRoomGames = {
    "filler",
    "lightsout",
    "mozaic",
    "nodes",
}

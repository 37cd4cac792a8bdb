-- The games of the puzzle room, by their folders in level/minigames.
PuzzleRoomGames = {
    "lightsout",
    "marblefire",
    "mirrors",
    "nodes",
    "padlock",
}

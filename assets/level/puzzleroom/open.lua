function OpenPuzzleRoom()
    SwapToNavLevel("level/puzzleroom/puzzleroom.lua")
    PlayMusic("audio/music/puzzle.ogg")
end

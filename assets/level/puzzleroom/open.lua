function OpenPuzzleRoom()
    SwapToNavLevel("level/puzzleroom/puzzleroom.lua")
end

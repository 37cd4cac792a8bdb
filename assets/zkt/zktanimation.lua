-- The vocabulary of the scripts that animate a textured mesh. Such a script stands in the description of the
-- mesh's animated texture and defines DoAnim:
--
--     function DoAnim()
--         delay(80)
--         loop(function()
--             playFrames(1, 6)
--             frame(6, random(5, 20))
--             playFrames(5, 2)
--         end)
--     end
--
-- The mesh itself supplies delay, random, die, setCurrentFrame and showFrame. Frames count from 1, and time
-- passes in turns, whose length in milliseconds delay sets.

-- Shows a frame for one turn, or for as many as are given.
function frame(number, turns)
    setCurrentFrame(number)
    for _ = 1, turns or 1 do
        showFrame()
    end
end

-- Shows the frames from first to last, backwards if need be, for one turn each.
function playFrames(first, last)
    for number = first, last, first <= last and 1 or -1 do
        frame(number)
    end
end

-- Runs body a number of times, or for ever. The body must show a frame, or the game would stand still.
function loop(body, times)
    local runs = 0
    while not times or runs < times do
        body()
        runs = runs + 1
    end
end

-- The Vantor's lenses, which must carry its light around the whole mere. The star that they give up goes into
-- the Vantor's lamp as the player leaves them.
local function SetTheStar()
    EraseCondition(Progress.Owns("star"))
    MiniGame.Leave()
end

MiniGame.InStory("nodes", { onFinished = SetTheStar, instructions = "lenses_instructions" })

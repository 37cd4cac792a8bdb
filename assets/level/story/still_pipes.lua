-- The still's copper pipes, which must be joined before its oil can run into the jar.
MiniGame.InStory("pipes", { reward = "lamp_oil", instructions = "still_pipes_instructions" })

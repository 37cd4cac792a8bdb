-- The still's copper pipes, which must be joined before its oil can run from its glass tank into the jar.
MiniGame.InStory("pipes", {
    reward = "lamp_oil",
    title = "still_pipes_title",
    instructions = "still_pipes_instructions",
    look = "oil",
})

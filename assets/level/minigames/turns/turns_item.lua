-- What the pearl tray gives when it is skipped: its prize, to be picked up.
local kPrize = "moonflower"

MiniGame.Level{
    id = "turns_item",
    type = "ConditionScene",
    actionOnComplete = "MiniGame.Finish()",
    reward = { x = 512, y = 376, item = kPrize },
    MiniGame.Board("level/minigames/turns/board"),
    UI.OnFirstUpdate(function()
        EnableAvailableConcreteItem(kPrize)
    end),
}

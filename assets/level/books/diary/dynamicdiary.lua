-- The diary's pages, by number. The story adds each once the player has lived it: the first four with
-- PushCheckPointPage, the others when the conditions of diary_checkpoint_interactions_map.lua are met.

-- The pages that tell how a game of the story was solved, and that game. They have other words when it was
-- skipped.
local kGames = { [9] = "lost_property", [14] = "still_pipes", [18] = "door_lamps", [22] = "lenses" }

local function Page(number)
    local game = kGames[number]
    local skipped = game and MiniGame.SkippedInStory(game)
    return {
        UI.Text{ label = "diary_" .. number .. "_title", style = "inkHeading", x = 0, y = 0, w = 340, h = 44 },
        UI.Text{
            label = "diary_" .. number .. (skipped and "_skipped" or ""),
            style = "inkItalic",
            flags = UI.kLeft,
            x = 0,
            y = 56,
            w = 340,
            h = 380,
        },
    }
end

tables = {}
for number = 1, 23 do
    tables[number] = Page(number)
end

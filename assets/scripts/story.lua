-- The story: where it begins and ends, its map and its diary. Its places and scenes are in level/story.

Story = {}

local kRoot = "level/story/root.lua"
local kOpening = "level/story/opening.lua"
local kEnding = "level/story/ending.lua"

-- The condition of having read the opening pages, after which the story goes on where it was left.
Story.begun = "level/story/opening"
-- The Vantor burns again.
Story.ended = "level/story/ending"

-- From the main menu: the opening pages the first time, and from then on the very scene that was left.
function StartStory()
    PlayMusic("audio/music/explore.ogg")
    if GetCondition(Story.begun) then
        RecoverLastGame(kRoot)
    else
        GameToSingleState("SwapToNavLevel", kOpening)
    end
end

-- The opening pages have been read: the ferryman's jetty.
function Story.Begin()
    AddCondition(Story.begun)
    PushCheckPointPage(1)
    RecoverLastGame(kRoot)
end

-- The Vantor is lit: the last pages, and then the credits.
function Story.End()
    AddCondition(Story.ended)
    GameToSingleState("SwapToNavLevel", kEnding)
end

function OpenDiary()
    PushIntoTopNavLevel("level/story/diary.lua")
end

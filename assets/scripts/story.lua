-- The story: where it begins and ends, its map and its diary. Its places and scenes are in level/story.

Story = {}

local kRoot = "level/story/root.lua"
local kCutScene = "level/movies/cutscene.lua"
local kEnding = "level/story/ending.lua"

-- The condition of having read the opening pages, after which the story goes on where it was left.
Story.begun = "level/story/opening"
-- The Vantor burns again, and the last pages have begun.
Story.ending = "level/story/ending@begun"
-- The last pages have been read through, or passed over: the story is over.
Story.ended = "level/story/ending"

function Story.IsOver()
    return GetCondition(Story.ended)
end

-- Until the last pages have been read through, the story goes on at them.
local function IsInEnding()
    return GetCondition(Story.ending) and not Story.IsOver()
end

-- Forgets the current player's finished story, so that it begins again from the evening boat.
function Story.Forget()
    ClearUserData()
    LoadCurrentPlayer()
end

-- From the main menu: the cut-scene and the opening pages the first time, and from then on the very scene that
-- was left. The cut-scene has a sound of its own, so the menu's music stops for it.
function StartStory()
    if IsInEnding() then
        GameToSingleState("SwapToNavLevel", kEnding)
    elseif GetCondition(Story.begun) then
        PlayMusic("audio/music/explore.ogg")
        RecoverLastGame(kRoot)
    else
        KillAllSounds()
        GameToSingleState("SwapToNavLevel", kCutScene)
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
    AddCondition(Story.ending)
    GameToSingleState("SwapToNavLevel", kEnding)
end

-- The last pages have been read to the end, or skipped.
function Story.Close()
    AddCondition(Story.ended)
end

function OpenDiary()
    PushIntoTopNavLevel("level/story/diary.lua")
end

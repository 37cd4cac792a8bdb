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
-- The host and the usage report have heard of the story's end.
Story.told = "level/story/ending@told"

function Story.IsOver()
    return GetCondition(Story.ended)
end

-- Until the last pages have been read through, the story goes on at them.
local function IsInEnding()
    return GetCondition(Story.ending) and not Story.IsOver()
end

-- The story's chapters: the first begins with the opening pages, each of the others with one of these
-- conversations, after which the diary has that chapter's first page.
local kChapterOpenings = { "fenn_meet", "odile_meet", "odile_thanks" }
-- The places, numbered in the order in which the story first leads to them.
local kPlaces = { "jetty", "square", "boathouse", "island", "library", "glasshouse", "lantern_room" }

-- The number of the chapter that the player is in, from 1.
function Story.Chapter()
    local chapter = 1
    for _, conversation in ipairs(kChapterOpenings) do
        if GetCondition(Progress.Finished(conversation)) then
            chapter = chapter + 1
        end
    end
    return chapter
end

-- What the players' hidden-object searches have found out of what they clicked, in whole percent: the one
-- score that the game keeps.
function Story.Score()
    return tonumber(string.match(GetStrHitAccuracy(), "%d+")) or 0
end

-- The host and the usage report learn how far the story has come.
local function ReportChapter(chapter)
    SetState(kLevel, chapter)
    if chapter > (tonumber(GetState("HighestLevel")) or 0) then
        SetState("HighestLevel", chapter)
    end
end

-- A place of the story has opened, named by its script without ".lua".
function Story.Arrive(place)
    for number, name in ipairs(kPlaces) do
        if Progress.Finished(name) == place then
            ReportChapter(Story.Chapter())
            SetState(kSubLevel, number)
        end
    end
end

-- The last pages open no place of their own: they follow the last place, where the Vantor is lit.
local function ReportLastPlace()
    ReportChapter(Story.Chapter())
    SetState(kSubLevel, #kPlaces)
end

-- A chapter has ended, and the next begins with that page of the diary.
function Story.NextChapter(page)
    PushCheckPointPage(page)
    SetState(kBreakNow, 1)
    ReportChapter(page)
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
        ReportLastPlace()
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

-- The Vantor is lit: the last pages.
function Story.End()
    AddCondition(Story.ending)
    GameToSingleState("SwapToNavLevel", kEnding)
end

-- The game is over: the host and the usage report hear of it, once, however the player leaves the last
-- pages. Should the program stop before the telling is saved, the next start tells it again rather than never.
local function TellEnd()
    if GetCondition(Story.told) then
        return
    end
    local score = Story.Score()
    SetState(kScore, score)
    SetState("LastGameHiScore", score)
    SetState(kGameOver, 1)
    AddCondition(Story.told)
end

-- The last pages have been read to the end, or skipped: the story is over.
function Story.Close()
    AddCondition(Story.ended)
    TellEnd()
end

-- From the main menu, at a start: a story that is over without its end having been told, as when the program
-- stopped on the last page at once, is told now.
function Story.TellUntoldEnd()
    if Story.IsOver() and not GetCondition(Story.told) then
        ReportLastPlace()
        TellEnd()
    end
end

-- The last page's button: the credits, which offer the new game that a host allows.
function Story.Finish()
    Story.justEnded = true
    ShowCredits()
end

function OpenDiary()
    PushIntoTopNavLevel("level/story/diary.lua")
end

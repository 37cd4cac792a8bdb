-- Moves the player between levels and scenes. The navigation game runs this file once.
--
-- A level is a script file that calls MakeState with the type of a navigation level:
--
--     MakeState{
--         type = "NavigationLevel",
--         config = { transitions = {
--             onPush = { enter = { "ZoomIn", "scripts/transitions/zoom.lua", "Zoom" } },
--             onPop = { exit = { "FadeOut", "scripts/transitions/fade.lua", "FadeAway" } },
--         } },
--         children = { { name = "hall" }, { name = "forceLoad:attic" } },
--         actionOnComplete = "PopTopNavLevel()",
--     }
--
-- Levels lie on the game's stack, and each can hold a stack of scenes, which are levels too. "Top" below means
-- the innermost scene. A scene is popped after its transitions have been built, so "FadeOut" is the one that
-- suits onPop. Nothing here ever waits.

local kSwap, kPush = 0, 1

local function InsertLevel(file, mode)
    local outerInsertScene = gInsertScene
    gCurrenteStateScript, gInsertScene = file, false
    local succeeded, problem = xpcall(dofile, _TRACEBACK, file)
    if not succeeded then
        _ALERT(string.format("Lua Error: %s\n\twhen building a level", tostring(problem)))
    end
    InsertNavigationLevel(mode)
    gInsertScene = outerInsertScene
end

-- Opens a level above the top of the game's stack. PopState closes it again.
function PushNavLevel(file)
    InsertLevel(file, kPush)
end

-- Opens a level in place of the top of the game's stack.
function SwapToNavLevel(file)
    InsertLevel(file, kSwap)
end

-- Opens a scene inside the top one, which stays visible beneath it.
function PushIntoTopNavLevel(file)
    PushIntoTopMostScene_C(file, true)
end

-- Opens a scene over the top one, in the same parent.
function PushAboveTopNavLevel(file)
    PushAboveTopMostScene_C(file, true)
end

-- Opens a scene in place of the top one.
function SwapTopNavLevel(file)
    SwapTopMostScene_C(file, true)
end

-- Opens a scene in place of the top one's parent.
function SwapTopNavLevelParent(file)
    SwapTopMostSceneParent_C(file, true)
end

-- Closes the top scene; given a name, only if it is that scene.
function PopTopNavLevel(sceneName)
    PopTopMostScene_C(sceneName or "")
end

-- Closes the top scene together with its parent.
function PopTopNavLevelParent()
    PopTopMostSceneParent_C()
end

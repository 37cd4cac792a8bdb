-- The script side of the window system. It runs before any of the game's scripts, whose main script opens its
-- windows and then stays in the command loop:
--
--     OpenWindow(Window{ name = "panel", x = 10, y = 10, w = 200, h = 100 })
--     CommandLoop()

---------------------------------------------------------------------------------------------------------------
-- Commands and messages

-- The functions that native code has handed in and that have not run yet, oldest first.
gCommandQueue = {}

-- An error is reported and goes no further, so one bad callback does not end the command loop.
local function RunProtected(action, activity)
    local succeeded, problem = xpcall(action, _TRACEBACK)
    if not succeeded then
        _ALERT(string.format("Lua Error: %s\n\twhen %s", tostring(problem), activity))
    end
end

-- Gives the next message, which has a "type" and a "name", and runs commands until it comes.
function WaitForMessage()
    while true do
        while #gCommandQueue > 0 do
            RunProtected(table.remove(gCommandQueue, 1), "running a command")
        end
        local message = coroutine.yield("message")
        if message then
            return message
        end
    end
end

-- Runs commands until isLast(message) is true, and gives that message. Without isLast it never returns.
function CommandLoop(isLast)
    while true do
        local message = WaitForMessage()
        if isLast and isLast(message) then
            return message
        end
    end
end

-- Suspends the script for some milliseconds, or until the next update. Commands and messages wait meanwhile.
function Pause(milliseconds)
    coroutine.yield(tonumber(milliseconds))
end

---------------------------------------------------------------------------------------------------------------
-- Windows

local function BuildWindow(description)
    if not _BeginWindow(description) then
        return
    end
    for _, buildChild in ipairs(description) do
        RunProtected(buildChild, "building a window")
    end
    _EndWindow(description)
end

-- Defines the constructor of a window type. It takes a description, whose list part holds the children, and
-- gives a function that builds the window.
function DefineWindowType(typeName)
    _G[typeName] = function(description)
        description.typename = typeName
        return function()
            BuildWindow(description)
        end
    end
end

-- Builds what a constructor gave, in the top modal layer.
function OpenWindow(build)
    build()
end

function CloseWindow(name)
    PostMessage(kCloseWindow, name)
end

-- What a description leaves out is taken from this table, and then from its "parent", and so on.
function SetDefaultStyle(style)
    gDefaultStyle = style
end

---------------------------------------------------------------------------------------------------------------
-- Script keyframes of animations. While one runs, "thisAnim" is its animation's entry in gAnimData.

gAnimData = {}

function Gosub(timeline, keyframe)
    table.insert(thisAnim.stack, thisAnim.current)
    thisAnim.switchtotimeline = timeline
    if keyframe then
        thisAnim.jumpto = keyframe
    end
end

function Returnsub()
    local caller = table.remove(thisAnim.stack)
    if not caller then
        _ALERT("Error! Animation stack empty, but Returnsub() was called!")
        return
    end
    thisAnim.switchtotimeline = caller.a
    thisAnim.jumpto = caller.kf + 1
end

function GotoFrame(keyframe)
    thisAnim.jumpto = keyframe
end

-- Only notes the timeline; what switches is Gosub, or setting thisAnim.switchtotimeline.
function GotoTimeline(timeline)
    thisAnim.timeline = timeline
end

---------------------------------------------------------------------------------------------------------------
-- The game state

kCmdLine = "cmdline"
kLevel = "level"
kSubLevel = "sublevel"
kPause = "pause"
kMute = "mute"
kBreakNow = "breaknow"
kScore = "score"
kGameMode = "gamemode"
kGameOver = "gameover"
kRestartButton = "restartbutton"
kSystemMode = "systemmode"

function SetState(name, value)
    if type(value) == "boolean" then
        value = value and 1 or 0
    end
    _SetState(tostring(name), tostring(value))
end

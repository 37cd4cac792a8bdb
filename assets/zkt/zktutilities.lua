-- Builds screens from tables. The game object runs this file once, after it has defined the native functions
-- used here and a constructor for each class.
--
-- A screen is a script file that calls MakeState. The list part of a table holds its children:
--
--     MakeState{
--         name = "pause", transition = { type = "TransitionFade" }, duration = 0.3,
--         ZktBitmap{ image = "ui/panel" },
--         ZktContainer{ transformMatrix = { x = 100, y = 80 }, ZktText{ label = "paused" } },
--     }
--
-- and is opened by PushState, SwapToState or PushDialog. A constructor builds nothing: it gives a function that
-- builds the object wherever, and as often as, it is called. Nothing here ever waits.

-- While false, MakeState leaves its state under construction, for native code to take.
gInsertScene = true
-- 1 while a dialog is being inserted.
gIsDialog = 0

-- Runs one part of a build. A failure is logged and the rest of the screen is still built, in the right place.
local function Attempt(action, argument)
    local depth = _GetCreationDepth()
    local succeeded, problem = xpcall(action, _TRACEBACK, argument)
    if not succeeded then
        _ALERT(string.format("Lua Error: %s\n\twhen building a screen", tostring(problem)))
        for _ = depth + 1, _GetCreationDepth() do
            PopDisplayObject()
        end
    end
end

---------------------------------------------------------------------------------------------------------------
-- Objects

local function BuildChildren(description)
    -- Not ipairs: a child that is only there on a condition may leave a hole.
    for index = 1, table.maxn(description) do
        if description[index] then
            Attempt(MakeDisplayHierarchy, description[index])
        end
    end
end

-- Builds into the container under construction: what a constructor gave (or any other function), a table that
-- names its class in "typename", or a list of these.
function MakeDisplayHierarchy(description)
    if type(description) == "function" then
        description()
    elseif type(description) ~= "table" then
        error("an object cannot be built from " .. tostring(description), 2)
    elseif description.typename then
        DoDisplayObject(description)
    else
        BuildChildren(description)
    end
end

-- Every constructor calls this. A class prepares its tables in a function named "Creating" and the class.
function ZktCreating(description)
    local prepare = _G["Creating" .. description.typename]
    if prepare then
        prepare(description)
    end
end

-- Builds one object and its children.
function DoDisplayObject(description)
    local ownDepth = _GetCreationDepth() + 1
    GenericDisplayObjectCreate(description)
    -- Only a button opens further containers, whatever its class is called.
    if _GetCreationDepth() > ownDepth then
        local makeLooks = _G["Make" .. description.typename] or MakeZktButton
        makeLooks(description, ownDepth)
    end
    BuildChildren(description)
    PostChildrenCreate(description)
    PopDisplayObject()
end

---------------------------------------------------------------------------------------------------------------
-- Buttons. A look with "push = true" is a container, and its list part holds the objects that it shows.

-- The order in which those containers come off the creation stack.
local kLookKeys = { "selectedState", "upState", "overState", "downState", "disabledState" }

-- Reads a key as native code does: what the description leaves out comes from the default style.
local function Lookup(description, key)
    local value, style = description[key], gDefaultStyle
    while value == nil and style do
        value, style = style[key], style.parent
    end
    return value
end

local function IsContainerLook(look)
    return type(look) == "table" and look.push and look.push ~= 0
end

-- Warns of the one mistake that would otherwise show only as an invisible button.
function CreatingZktButton(description)
    for _, key in ipairs(kLookKeys) do
        local look = description[key]
        if type(look) == "table" and #look > 0 and not IsContainerLook(look) then
            _ALERT(_TRACEBACK("Warning: the children of " .. key .. " are ignored without push = true"))
        end
    end
end

-- Fills and closes the containers that a new button has left above its own entry, which is at that depth.
function MakeZktButton(description, ownDepth)
    for _, key in ipairs(kLookKeys) do
        local look = Lookup(description, key)
        if IsContainerLook(look) and _GetCreationDepth() > ownDepth then
            BuildChildren(look)
            PopDisplayObject()
        end
    end
    for _ = ownDepth + 1, _GetCreationDepth() do
        PopDisplayObject()
    end
end

---------------------------------------------------------------------------------------------------------------
-- Layouts. These calls stand among a layout's children and, like them, take effect when it is built:
--
--     ZktFlowLayoutContainer{ first, InsertBreakFlow(), second }
--     ZktTableLayoutContainer{ SetNextLayoutCell(1, 0), child }

local function AtBuildTime(action)
    return function(...)
        local arguments = { ... }
        return function()
            action(unpack(arguments))
        end
    end
end

InsertBreakFlow = AtBuildTime(InsertBreakFlow)
SetNextLayoutCell = AtBuildTime(SetNextLayoutCell)

---------------------------------------------------------------------------------------------------------------
-- States

local kPush = { push = true, isDialog = 0 }
local kSwap = { push = false, isDialog = 0 }
local kDialog = { push = true, isDialog = 1 }

-- How the script that is running was asked to insert its state.
local insertion = kPush

-- Builds a state of the description's "type" and puts it on the game's stack, unless gInsertScene is false.
function MakeState(description)
    -- Read first: building may run other scripts, which set these for themselves.
    local insert, how = gInsertScene ~= false, insertion
    if not CreateState(description) then
        return
    end
    BuildChildren(description)
    PostStateCreate(description)
    if insert then
        gIsDialog = how.isDialog
        InsertState(how.push)
        gIsDialog = 0
    end
end

-- The request is a file name or { file name, arguments }. The file finds the arguments in gStateArguments.
local function OpenState(request, how)
    local file, arguments = request, nil
    if type(request) == "table" then
        file, arguments = request[1], request[2]
    end

    local outerInsertion, outerInsertScene = insertion, gInsertScene
    insertion, gInsertScene = how, true
    gCurrenteStateScript, gStateArguments = file, arguments
    Attempt(dofile, file)
    insertion, gInsertScene = outerInsertion, outerInsertScene
end

-- Opens a screen above the current one.
function PushState(request)
    OpenState(request, kPush)
end

-- Opens a screen in place of the current one.
function SwapToState(request)
    OpenState(request, kSwap)
end

-- As PushState, but the screen posts a message when it closes, which VerifyCloseState recognises.
function PushDialog(request)
    OpenState(request, kDialog)
end

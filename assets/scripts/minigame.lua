-- Builds the level of a mini-game: the desk, title, instructions, buttons and ending around the game's board.
--
--     MiniGame.Level{
--         id = "lightsout", type = "StateMGLightsOut", rows = 5, columns = 5,
--         MiniGame.Board("level/minigames/lightsout/board"),
--         UI.Group{ name = "lights", x = 304, y = 168 },
--     }
--
-- The game "id" has its level in level/minigames/<id>/mg_<id>.lua, and the strings mg_<id>_title and
-- mg_<id>_instructions. A level is always a scene: of the puzzle room, or of the place in the story that has it.

MiniGame = {}

local kFrame = "level/minigames/frame/"

-- What the story asks of the level that is being built.
local storyOptions = {}
-- The level that was built last: its script and the story's options.
local current
-- What the complete screen's button has chosen to do.
local afterCompletion

function MiniGame.ScriptOf(id)
    return "level/minigames/" .. id .. "/mg_" .. id .. ".lua"
end

function MiniGame.InPuzzleRoom()
    return IsInPuzzleRoom ~= nil and IsInPuzzleRoom() == true
end

-- The whole of a story scene's script: MiniGame.InStory("nodes", { reward = "lamp_oil" }). The options are
--   reward      the item that a game with a reward gives, one of those in level/minigames/frame/art.py
--   onFinished  a function to run in place of closing the scene, once the game is solved or skipped
--   keys        keys of the level to add or replace, such as "music"
--   beside      objects that the story lays on the desk beside the game, such as a clue to it
--   instructions  the label of the words that tell the player, in the story's terms, what to do
--   title   the label of the game's name where the story gives it another, with instructions and a look to
--           match
--   look    the name of the pictures, among those that the game's level has, that show the game as the story
--           has it
function MiniGame.InStory(id, options)
    storyOptions = options or {}
    dofile(MiniGame.ScriptOf(id))
end

-- The look that the story asks of the level being built, or nil for the game's own. A level script asks this
-- before it calls MiniGame.Level.
function MiniGame.Look()
    return storyOptions.look
end

function MiniGame.Leave()
    PopTopNavLevel()
end

function MiniGame.Restart()
    if MiniGame.InPuzzleRoom() then
        ResetPuzzleProgress()
    end
    SwapTopNavLevel(current.script)
end

function MiniGame.Finish()
    (current.options.onFinished or MiniGame.Leave)()
end

-- Closes the complete screen, and then does that. A scene cannot close while the screen above it fades away,
-- so the action waits for the level to run again.
function MiniGame.CloseCompleteScreen(action)
    afterCompletion = action
    OnCompleteButtonOk()
    SetVisibleDisplayObject("afterCompletion", true)
end

-- How the game that is ending came to its end: "finished" when it was solved, "skipped", "set_aside" when
-- the player pressed Done on a board that the game did not see solved, "time_up" when its time limit ran out
-- before it was solved, or "seen" when they closed a game that has nothing to solve. The complete screen takes
-- its words by this name.
function MiniGame.Ending()
    if IsMinigameSkipped ~= nil and IsMinigameSkipped() then
        return "skipped"
    end
    if current and current.nothingToSolve then
        return "seen"
    end
    local solved = IsMinigameSolved ~= nil and IsMinigameSolved()
    if not solved and IsMinigameTimeUp ~= nil and IsMinigameTimeUp() then
        return "time_up"
    end
    if current and current.done and not solved then
        return "set_aside"
    end
    return "finished"
end

-- The story remembers a game that the player skipped, so that it tells of no solve afterwards.
function MiniGame.KeepEnding(ending)
    if ending == "skipped" and current and not MiniGame.InPuzzleRoom() then
        AddCondition(Progress.Skipped(string.match(current.script, "^(.*)%.lua$")))
    end
end

-- Whether the player skipped the story's game of that scene. While that game is open, which it is when its end
-- writes the diary, its own ending tells; afterwards, what its complete screen kept.
function MiniGame.SkippedInStory(scene)
    if current and current.script == Progress.Finished(scene) .. ".lua" and IsMinigameSkipped ~= nil then
        -- A game that has closed answers nothing.
        local skipped = IsMinigameSkipped()
        if skipped ~= nil then
            return skipped
        end
    end
    return GetCondition(Progress.Skipped(scene))
end

-- A screen-sized picture of the game's fixed parts.
function MiniGame.Board(image)
    return UI.Backdrop(image)
end

local function Button(name, x, y, command, accent)
    return UI.Button{
        name = "btn_" .. name, label = "minigame_" .. name,
        size = "small", accent = accent, x = x, y = y, command = command,
    }
end

local function Done()
    EndMinigame(0)
end

-- A prize that waits on the desk goes with the player who leaves, as their click on it would take it, and
-- the game then ends as it does once its prize is taken.
local function LeaveOrTakePrize()
    if not TakeOfferedItems() then
        MiniGame.Leave()
    end
end

local function RunAfterCompletion()
    afterCompletion()
end

local function Controls(description)
    return ZktContainer{
        name = "UIContainer",
        Button("leave", 94, 719, LeaveOrTakePrize),
        Button("restart", 94, 41, MiniGame.Restart),
        (description.done or description.nothingToSolve) and Button("done", 930, 41, Done, true),
        ZktContainer{ name = "SkipContainer" },
        description.ui,
        ZktContainer{ name = "afterCompletion", visible = false, UI.OnFirstUpdate(RunAfterCompletion) },
    }
end

local function Desk(id, options)
    return ZktContainer{
        UI.Backdrop(kFrame .. "desk"),
        UI.Text{
            name = "title", label = options.title or "mg_" .. id .. "_title",
            style = "title", x = 292, y = 14, w = 440, h = 54,
        },
        UI.Text{
            name = "instructions", label = options.instructions or "mg_" .. id .. "_instructions",
            font = { "fonts/italic.mvec", 21, UI.colours.sepia }, x = 206, y = 686, w = 612, h = 66,
        },
    }
end

-- Makes the state. The description's children fill "MainContainer", in screen coordinates, and its keys go to
-- the game, except for these:
--   id      see above
--   done    true gives a game that cannot tell when it is solved a button with which the player says so
--   nothingToSolve  true for a game that is only there to be looked at: it has the Done button too, and its
--           ending neither congratulates nor says that a solve was missed
--   reward  { x, y, item, scale }: where the game's reward appears, and which it is outside the story; a
--           "scale" below 1 fits it into a corner of the desk where the board leaves too little room
--   ui      objects for "UIContainer"
--   mainAt  { x, y }: where the origin of "MainContainer" lies on the screen, for a game whose native parts
--           stand at fixed places that would meet the desk's own
function MiniGame.Level(description)
    local options = storyOptions
    storyOptions = {}
    current = {
        script = gCurrenteStateScript,
        options = options,
        done = description.done or description.nothingToSolve,
        nothingToSolve = description.nothingToSolve,
    }

    local state = {
        name = "mg_" .. description.id,
        config = Transitions.fade,
        addStatusBar = false,
        actionOnComplete = "EndMinigame(0)",
        -- Opened again after it ended, as when the program was stopped over its ending: the player is back
        -- where the ending's Continue leads, with what that does done.
        actionWhenEnded = "MiniGame.Finish()",
    }
    for key, value in pairs(UI.Merge(options.keys or {}, description)) do
        if type(key) == "string" then
            state[key] = value
        end
    end

    local main = { name = "MainContainer", unpack(description, 1, table.maxn(description)) }
    state.mainAt = nil
    if description.mainAt then
        main.transformMatrix = { x = description.mainAt.x or 0, y = description.mainAt.y or 0 }
    end
    for _, object in ipairs(options.beside or {}) do
        main[table.maxn(main) + 1] = object
    end
    local reward = description.reward
    if reward then
        state.AvailableItems = kFrame .. "rewards/" .. (options.reward or reward.item or "star") .. "_list.xml"
        main[table.maxn(main) + 1] =
            UI.Group{ name = "AvailableAssetsContainer", x = reward.x, y = reward.y, scale = reward.scale }
    end

    state[1], state[2], state[3] = Desk(description.id, options), ZktContainer(main), Controls(description)
    MakeState(state)
end

-- Opens a dialog over a game that reads what the player chose from gDialogTable when it runs again:
-- DisplayStateDialog{ description, frame }. The first script returns the dialog's description for UI.Dialog,
-- and the second is the state that shows it, such as "level/menus/dummydialog.lua".
function DisplayStateDialog(scripts)
    gDialogTable = gDialogTable or {}
    gDialogTable.exitOnResume = false
    UI.stateDialog = scripts[1]
    PushNavLevel(scripts[2])
end

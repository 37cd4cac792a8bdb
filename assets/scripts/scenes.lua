-- The scenes of an adventure. A scene's script is one call of Place, CloseUp, Gathering or Conversation:
--
--     Scenes.Place{
--         ambient = "audio/ambience/wind.ogg",
--         Scenes.Exit{ to = "jetty", area = { 0, 540, 200, 100 }, direction = "left" },
--         Scenes.PickUp{ item = "matches" },
--         Scenes.Use{ target = "gate", item = "key" },
--         Scenes.Exit{ to = "garden", area = { 838, 400, 120, 150 }, when = { Progress.Changed("square", "gate") } },
--         Scenes.Look{ at = "well", area = { 190, 520, 120, 110 } },
--     }
--
-- The list part holds its features, from back to front, and any other objects; other keys go to the state. The
-- pictures and their places come from a recipe beside the script: see kit/scenefiles.py. Scenes name each other
-- by their scripts, without ".lua" and without the folder if it is the same.
--
-- A feature exists only while all of its "when" holds, and none of its "unless". Each entry of these is a
-- condition, or a list of conditions of which any one will do. Hints point at a feature by the name of what it
-- leads to, its item or its target, or by its "name" if it has one. An "area" is { x, y, width, height }.

dofile("scripts/progress.lua")

Scenes = {}

local kBareHand = "w_w"
local kHotspotSize = 100
local kCloseUp = { x = 192, y = 110, w = 640, h = 440 }
-- How long a close-up that ends with a use stays open, so that the player sees what the use did.
local kResultShownMs = 2000
-- How long a spot that speaks up waits, so that the player sees what the last click changed first.
local kSpeaksUpMs = 700

local kDirections = {
    right = { 0, NAVIGATION_CURSORRIGHT },
    down_right = { 45, NAVIGATION_CURSORDOWN_RIGHT },
    down = { 90, NAVIGATION_CURSORDOWN },
    down_left = { 135, NAVIGATION_CURSORDOWN_LEFT },
    left = { 180, NAVIGATION_CURSORLEFT },
    up_left = { 225, NAVIGATION_CURSORUP_LEFT },
    up = { 270, NAVIGATION_CURSORUP },
    up_right = { 315, NAVIGATION_CURSORRUP_RIGHT },
}

-- The shade of the penalty for random clicking lifts with this.
FastFadeOut = {
    keyframes = {
        { index = 0, alpha = 1, tweens = { { type = "SimpleEase", ease = 0 } } },
        { index = 20, alpha = 0 },
    },
}

---------------------------------------------------------------------------------------------------------------
-- Conditions

local function Alternatives(entry)
    return type(entry) == "table" and entry or { entry }
end

local function AnyHolds(entry)
    for _, condition in ipairs(Alternatives(entry)) do
        if GetCondition(condition) then
            return true
        end
    end
    return false
end

local function Applies(feature)
    for wanted, entries in pairs({ [true] = feature.when or {}, [false] = feature.unless or {} }) do
        for _, entry in ipairs(entries) do
            if AnyHolds(entry) ~= wanted then
                return false
            end
        end
    end
    return true
end

-- Shows the objects only while the feature's "when" and "unless" allow it.
local function Conditioned(feature, objects)
    for _, wanted in ipairs({ true, false }) do
        for _, entry in ipairs((wanted and feature.when) or (not wanted and feature.unless) or {}) do
            local conditions = {}
            for index, condition in ipairs(Alternatives(entry)) do
                conditions[index] = { name = condition, value = wanted }
            end
            objects = SContainer{
                conditions = conditions,
                allRequired = not wanted,
                ZktContainer{ name = "conditioned_elements", objects },
            }
        end
    end
    return objects
end

---------------------------------------------------------------------------------------------------------------
-- The scene under construction, to which features add themselves

local Draft = {}
Draft.__index = Draft

local function NewDraft()
    local folder, name = string.match(gCurrenteStateScript, "^(.-)([^/]*)%.lua$")
    local textures = folder .. "textures_" .. name .. "/"
    return setmetatable({
        path = folder .. name,
        folder = folder,
        textures = textures,
        layout = dofile(textures .. "layout.lua"),
        pictures = {}, -- beneath the items and targets
        controls = {}, -- over them
        pickUps = {},
        registrations = {},
        changes = {}, -- the conditions of its targets
        timedEvents = {},
    }, Draft)
end

function Draft:PathOf(scene)
    return string.find(scene, "/", 1, true) and scene or self.folder .. scene
end

function Draft:Box(name)
    return self.layout[name] or error(self.textures .. " has no picture " .. name, 0)
end

-- The feature's "area", or else that of the named picture.
function Draft:Area(feature, picture)
    local area = feature.area
    return area and { x = area[1], y = area[2], w = area[3], h = area[4] } or self:Box(picture)
end

function Draft:Picture(name)
    local box = self:Box(name)
    return UI.Picture{ name = name, image = self.textures .. name, x = box.x, y = box.y, center = { x = 0, y = 0 } }
end

-- A button over the box, which shows nothing but what `decorate` gives for each of its looks.
local function Hotspot(box, description, decorate)
    local function Look(look)
        return {
            push = true,
            ZktBitmap{
                image = "level/common/hotspot",
                alpha = 0,
                transformMatrix = { scaleX = box.w / kHotspotSize, scaleY = box.h / kHotspotSize },
            },
            decorate and decorate(look),
        }
    end
    return NavButton(UI.Merge(description, {
        hintName = description.name,
        transformMatrix = { x = box.x + box.w / 2, y = box.y + box.h / 2 },
        upState = Look("up"),
        overState = Look("over"),
        downState = Look("down"),
        disabledState = Look("up"),
    }))
end

-- Makes a kind of feature from the function that adds one to a draft.
local function Feature(add)
    return function(description)
        return { addTo = function(draft) add(draft, description) end }
    end
end

---------------------------------------------------------------------------------------------------------------
-- Features

-- The recipe's "picture" of that name, or the objects of the list part.
Scenes.Show = Feature(function(draft, show)
    table.insert(draft.pictures, Conditioned(show, { show.picture and draft:Picture(show.picture), unpack(show) }))
end)

-- An "area" with an arrow in it that leads "to" another place, with a "sound" of footsteps unless it has its own.
Scenes.Exit = Feature(function(draft, exit)
    local angle, cursor = unpack(kDirections[exit.direction or "up"])
    local function Arrow(look)
        return UI.Picture{ image = "level/common/nav_buttons/way_" .. look, rotation = angle }
    end
    local button = Hotspot(draft:Area(exit), {
        name = exit.name or exit.to,
        cursorId = cursor,
        command = function()
            Scenes.GoTo(draft:PathOf(exit.to), exit.sound)
        end,
    }, Arrow)
    table.insert(draft.controls, Conditioned(exit, button))
end)

-- An "area" that twinkles, and opens the scene it looks "at" over this one until that is finished: a close-up, a
-- gathering, a search or a puzzle.
Scenes.Look = Feature(function(draft, look)
    local box, path = draft:Area(look), draft:PathOf(look.at)
    local button = Hotspot(box, {
        name = look.name or look.at,
        cursorId = HOG_GLASS_CURSOR,
        sound = UI.sounds.dialog,
        command = function()
            PushIntoTopNavLevel(path .. ".lua")
        end,
    })
    local twinkle = ZktParticles{
        path = "scripts/fx/twinkle.lua",
        transformMatrix = { x = box.x + box.w / 2, y = box.y + box.h / 2 },
    }
    table.insert(draft.controls, Conditioned(look, Conditioned({ unless = { path } }, { twinkle, button })))
end)

-- An "area", or the place of a "picture", where a click opens the conversation "talk", shows the "thought",
-- or calls "run". With "speaksUp", it does so by itself too, a moment after its conditions come to hold, so
-- that a character who has been given what they asked for answers at once.
Scenes.Spot = Feature(function(draft, spot)
    local command = spot.run or function()
        if spot.talk then
            PushIntoTopNavLevel(draft:PathOf(spot.talk) .. ".lua")
        else
            SetThinkingTip(spot.thought)
        end
    end
    local button = Hotspot(draft:Area(spot, spot.picture), {
        name = spot.name or spot.talk or spot.thought,
        cursorId = CALL_TO_ACTION_CURSOR,
        command = command,
    })
    table.insert(draft.controls, Conditioned(spot, button))
    if spot.speaksUp then
        Scenes.Trigger{ when = spot.when, unless = spot.unless, delay = kSpeaksUpMs, run = command }.addTo(draft)
    end
end)

-- Calls "run" whenever its conditions come to hold, and on each visit while they do. With "once", a condition
-- that it sets, only the first time. With "delay", in milliseconds, it waits that long first, so that the
-- player sees what set it off.
Scenes.Trigger = Feature(function(draft, trigger)
    local function Run()
        if trigger.once then
            if GetCondition(trigger.once) then
                return
            end
            AddCondition(trigger.once)
        end
        if trigger.run then
            trigger.run()
        end
        CheckCallToActions()
    end
    local runner = trigger.delay and UI.After(trigger.delay, Run) or UI.OnFirstUpdate(Run)
    table.insert(draft.controls, Conditioned(trigger, runner))
end)

-- The recipe's "item". Once its conditions have let it appear, it stays for the rest of the visit.
Scenes.PickUp = Feature(function(draft, pickUp)
    table.insert(draft.pickUps, pickUp)
    local anchor = Hotspot(draft:Box(pickUp.item), { name = "hint_" .. pickUp.item, hintName = pickUp.item, enabled = false })
    table.insert(draft.controls, Conditioned(pickUp, anchor))
end)

-- The recipe's "target", which changes when the "item" is used on it. A click with an empty hand shows the thought
-- "<target>_1". In a close-up, a target without an item changes at a click.
Scenes.Use = Feature(function(draft, use)
    local item, primary = use.item or kBareHand, use.target .. "_1"
    local changed = Progress.Changed(draft.path, use.target)
    draft.bareHanded = not use.item
    table.insert(draft.changes, changed)
    table.insert(draft.registrations, { type = "itemTwoAssets", name = item .. "@" .. changed, item = item, assets = primary })

    local after = use.target .. "_after"
    if draft.layout[after] then
        table.insert(draft.pictures, Conditioned({ when = { changed } }, draft:Picture(after)))
    end
    -- The scene takes the click before this button can: it is there for the cursor and the hints.
    local button = Hotspot(draft:Box(primary), { name = use.target, cursorId = CALL_TO_ACTION_CURSOR })
    table.insert(draft.controls, Conditioned({ unless = { changed } }, button))
end)

-- The "thought", once in the game, when the player has spent "seconds" in the scene while all of "when" holds.
Scenes.Later = Feature(function(draft, later)
    table.insert(draft.timedEvents, {
        type = "timed_thought",
        name = draft.path .. "@" .. later.thought,
        thought = later.thought,
        conditions = later.when,
        event_time_in_miliseconds_before_action = later.seconds * 1000,
    })
end)

-- The one "subject" that the camera can take in this scene, wherever it points. "run" is a script text.
Scenes.Photo = Feature(function(draft, photo)
    table.insert(draft.registrations, { type = "photo", assets = photo.subject, sLuaCommand = photo.run })
end)

---------------------------------------------------------------------------------------------------------------
-- Scenes

-- Leaves the current place for another.
function Scenes.GoTo(scene, sound)
    Scenes.arrivalSound = sound or "audio/fx/fx_steps.ogg"
    SwapTopNavLevel(Progress.Finished(scene) .. ".lua")
end

-- A button's own sound would end with the place that it leads out of, so the next place plays it.
local function TakeArrivalSound()
    local sound = Scenes.arrivalSound
    Scenes.arrivalSound = nil
    return sound and NuvraSoundObject{ sounds = { sound } }
end

local function Close()
    PopTopNavLevel()
end

-- The state's keys: the description's own, over the defaults.
local function StateOf(description, defaults)
    local state = UI.Merge(description, defaults)
    for index = 1, table.maxn(description) do
        state[index] = nil
    end
    return state
end

local function Compose(description)
    local draft = NewDraft()
    for index = 1, table.maxn(description) do
        local entry = description[index]
        if type(entry) == "table" and entry.addTo then
            entry.addTo(draft)
        elseif entry then
            table.insert(draft.pictures, entry)
        end
    end
    return draft
end

-- Has each pick-up appear when its conditions hold. Gives those that are there from the start, and the rest.
local function SchedulePickUps(draft)
    local present, absent = {}, {}
    for _, pickUp in ipairs(draft.pickUps) do
        if Applies(pickUp) then
            table.insert(present, pickUp.item)
        else
            table.insert(absent, pickUp.item)
            local function Appear()
                EnableAvailableConcreteItem(pickUp.item)
            end
            Scenes.Trigger{ when = pickUp.when, unless = pickUp.unless, run = Appear }.addTo(draft)
        end
    end
    return present, absent
end

local function Build(draft, state, backdrop)
    -- A scene that ends by itself must know from the start that it has rewards, or it would close with its last
    -- target. So they are there all along, in a container that is hidden until then.
    local items = ZktContainer{ name = "AvailableAssetsContainer" }
    local absent = {}
    if state.actionOnComplete and #draft.changes > 0 then
        items = Conditioned({ when = draft.changes }, items)
    else
        state.enabledAvailableItems, absent = SchedulePickUps(draft)
    end

    state.AvailableItems = draft.textures .. "items.xml"
    state.RegisterConditions = draft.registrations
    state.available_timed_events = draft.timedEvents
    state.rollOverCursor = HAND_ITEM_CURSOR
    state[1] = backdrop
    state[2] = ZktContainer{ name = "MainContainer", draft:Picture("background"), draft.pictures, items }
    state[3] = ZktContainer{ name = "MiddleContainer", draft.controls, TakeArrivalSound() }
    state[4] = ZktContainer{ name = "UIContainer" }

    LoadXMLAssetList(draft.path .. ".lua")
    MakeState(state)
    for _, item in ipairs(absent) do
        SetVisibleConcreteItem(item, false)
    end
end

-- The script text that closes a finished scene, and then runs its "after", which is a script text too.
local function ClosingAction(description)
    return "PopTopNavLevel(); " .. (description.after or "")
end

-- A place to walk about in. The status bar's back button leads to the place named by "back", if any.
function Scenes.Place(description)
    local draft = Compose(description)
    Story.Arrive(draft.path)
    Build(draft, StateOf(description, {
        type = "InteractionScene",
        config = Transitions.fade,
        music = "audio/music/explore.ogg",
        backCommand = description.back and function()
            Scenes.GoTo(draft:PathOf(description.back))
        end,
    }))
end

-- A framed detail over a place. Its pick-ups appear when all its targets have changed, and it is finished when
-- nothing is left to do in it; without pick-ups it stays open a moment after that. Its targets either all take
-- items or all take clicks.
function Scenes.CloseUp(description)
    local draft = Compose(description)
    local corner = { x = kCloseUp.x + kCloseUp.w - 4, y = kCloseUp.y + 4 }
    table.insert(draft.pictures, UI.RoundButton(UI.Merge(corner, {
        class = NavButton, name = "btn_close", hintName = "btn_close", glyph = "close", cursorId = HAND_ITEM_CURSOR,
        command = Close,
    })))
    if draft.bareHanded then
        table.insert(draft.controls, function()
            RegisterItem{ itemName = kBareHand }
        end)
    end
    -- One with pick-ups ends as the last of them flies to the inventory, which the player watches. One without
    -- ends with the change of its last target, and stays to show it.
    local closing = ClosingAction(description)
    if #draft.pickUps == 0 then
        local action = closing
        local function CloseShown()
            loadstring(action)()
        end
        Scenes.Trigger{ when = { draft.path }, delay = kResultShownMs, run = CloseShown }.addTo(draft)
        closing = ""
    end
    Build(draft, StateOf(description, {
        type = draft.bareHanded and "ClickScene" or "ZoomScene",
        config = Transitions.zoom,
        actionOnComplete = closing,
        backCommand = Close,
    }), UI.Shade())
end

-- A search for the recipe's parts of one item, whose "brand" is "parts" or "pieces". It is finished when the item
-- is whole.
function Scenes.Gathering(description)
    local draft = Compose(description)
    -- At once, since the player may leave before the scene closes by itself.
    Scenes.Trigger{ when = { draft.path .. "ALL_ASSETS_FOUND" }, once = draft.path }.addTo(draft)
    Build(draft, StateOf(description, {
        type = "MultiItemScene",
        brand = "parts",
        config = Transitions.fade,
        AddAvailableMultiItem = draft.textures .. "parts.xml",
        actionOnComplete = ClosingAction(description),
        backCommand = Close,
    }))
end

---------------------------------------------------------------------------------------------------------------
-- Conversations

local function Speech(line, index)
    local speaker, label = line[1], line[2]
    local words = { label = label, style = "ink", flags = UI.kLeft, x = -220, y = -30, w = 560, h = 104 }
    if not label then
        words = { label = speaker, style = "inkItalic", x = -330, y = -66, w = 660, h = 132 }
    end
    return UI.Group{
        name = "line_" .. index,
        visible = index == 1,
        UI.Text(words),
        label and {
            UI.Picture{ image = "level/common/portraits/" .. speaker, x = -322, y = -26 },
            UI.Text{ label = "speaker_" .. speaker, style = "inkHeading", flags = UI.kLeft, x = -220, y = -72, w = 520, h = 40 },
        },
    }
end

-- Lines that the player clicks through, over the place. Each is { speaker, label }, or { label } for the heroine.
-- It needs no recipe. After the last line it is finished.
function Scenes.Conversation(description)
    local path = string.match(gCurrenteStateScript, "^(.*)%.lua$")
    local lines = {}
    for index, line in ipairs(description) do
        lines[index] = Speech(line, index)
    end

    local action = string.format("AddCondition(%q); %s", path, ClosingAction(description))
    local shown = 1
    local function Advance()
        shown = shown + 1
        if shown <= #lines then
            SetVisibleDisplayObject("line_" .. shown - 1, false)
            SetVisibleDisplayObject("line_" .. shown, true)
        elseif shown == #lines + 1 then
            loadstring(action)()
        end
    end

    local state = StateOf(description, {
        type = "DialogScene",
        config = Transitions.quick,
        addStatusBar = false,
        actionOnComplete = action,
    })
    state[1] = ZktContainer{
        name = "MainContainer",
        UI.Group{
            x = UI.width / 2 + 20,
            y = 130,
            UI.Picture{ image = "level/common/ui/speech" },
            lines,
            UI.Picture{ image = "level/common/ui/speech_next", x = 340, y = 52 },
        },
        -- Larger than the screen, since a picture's first row and column take no clicks.
        Hotspot({ x = -20, y = -20, w = UI.width + 20, h = UI.height + 20 }, {
            name = "btn_next", cursorId = NORMAL_CURSOR, sound = "audio/fx/fx_page_turn.ogg", command = Advance,
        }),
        -- The place's status bar shows beneath, and its Menu pauses the conversation.
        Hud.MenuButton("menu_btn"),
    }
    MakeState(state)
end

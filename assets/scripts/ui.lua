-- The look of the game's texts, buttons and dialogs. Each function takes a table and gives an object for a
-- screen. Keys that it does not know go to the object as they are, so "name", "visible" or "animation" work
-- everywhere. The pictures come from ui/art.py.
--
--     UI.Dialog{
--         name = "farewell", size = "small", title = "farewell_title",
--         UI.Text{ label = "farewell_text", x = -200, y = -60, w = 400, h = 90 },
--         UI.Button{ name = "btn_ok", label = "ok", x = 0, y = 90, command = PopState },
--     }

UI = {}

UI.width, UI.height = 1024, 768

UI.colours = {
    candle = { 1, 0.914, 0.69, 1 },
    amber = { 0.965, 0.714, 0.314, 1 },
    mist = { 0.663, 0.765, 0.812, 1 },
    sepia = { 0.231, 0.149, 0.086, 1 },
    wine = { 0.557, 0.184, 0.235, 1 },
    ember = { 0.96, 0.56, 0.42, 1 },
    faded = { 0.62, 0.62, 0.62, 1 },
}

-- Each is a "font" as texts and buttons take it. The "ink" styles are for parchment.
UI.styles = {
    title = { "fonts/title.mvec", 38, UI.colours.candle },
    heading = { "fonts/title.mvec", 26, UI.colours.amber },
    body = { "fonts/default.mvec", 23, UI.colours.candle },
    small = { "fonts/default.mvec", 19, UI.colours.mist },
    thought = { "fonts/italic.mvec", 23, UI.colours.candle },
    warning = { "fonts/italic.mvec", 20, UI.colours.ember },
    inkHeading = { "fonts/title.mvec", 28, UI.colours.wine },
    ink = { "fonts/default.mvec", 23, UI.colours.sepia },
    inkItalic = { "fonts/italic.mvec", 23, UI.colours.sepia },
}

-- Add these up for a text's "flags".
UI.kLeft, UI.kCentre, UI.kRight, UI.kMiddle = 0, 1, 2, 4

UI.sounds = {
    over = "audio/fx/fx_button_over.ogg",
    click = "audio/fx/fx_button_click.ogg",
    dialog = "audio/fx/fx_dialog_open.ogg",
}

-- The pictures' sizes, with their shadows.
UI.buttonSizes = {
    large = { w = 300, h = 68, points = 28 },
    medium = { w = 220, h = 58, points = 23 },
    small = { w = 150, h = 50, points = 20 },
}

-- The sizes inside the frame.
UI.panelSizes = {
    small = { w = 520, h = 300 },
    narrow = { w = 400, h = 440 },
    medium = { w = 640, h = 460 },
    large = { w = 640, h = 600 },
}

-- A new table with the fields of the description, and those of the defaults that it lacks.
function UI.Merge(description, defaults)
    local merged = {}
    for _, source in ipairs({ defaults, description }) do
        for key, value in pairs(source) do
            merged[key] = value
        end
    end
    return merged
end

-- A label that shows the text itself, such as a player's name, rather than a string or markup.
function UI.Literal(text)
    return "#" .. string.gsub(text, "[<\\]", "\\%0")
end

-- The defaults, placed by the description's "x", "y", "scale" and "rotation".
local function Placed(description, defaults, left, top)
    defaults.transformMatrix = {
        x = (description.x or 0) + (left or 0),
        y = (description.y or 0) + (top or 0),
        scaleX = description.scale,
        scaleY = description.scale,
        rotation = description.rotation,
    }
    return UI.Merge(description, defaults)
end

---------------------------------------------------------------------------------------------------------------
-- Things to look at

-- A container at "x", "y".
function UI.Group(description)
    return ZktContainer(Placed(description, {}))
end

-- An "image" with its middle at "x", "y".
function UI.Picture(description)
    return ZktBitmap(Placed(description, {}))
end

-- An image that fills the screen.
function UI.Backdrop(image)
    return UI.Picture{ image = image, x = UI.width / 2, y = UI.height / 2 }
end

-- Darkens whatever lies behind it.
function UI.Shade()
    return UI.Picture{ image = "ui/shade", x = UI.width / 2, y = UI.height / 2, scale = 8 }
end

-- A "label" in a "style", centred in the box "x", "y", "w", "h" unless its "flags" say otherwise.
function UI.Text(description)
    local font = UI.styles[description.style or "body"]
    return ZktText(Placed(description, { font = font, flags = UI.kCentre + UI.kMiddle }))
end

---------------------------------------------------------------------------------------------------------------
-- Things to use

-- The four looks of a button from the pictures "<image>_up", "_over", "_down" and "_disabled", with its
-- sounds. For a button of any class: NavButton(UI.Merge({ ... }, UI.Looks("hud/map")))
function UI.Looks(image)
    return {
        upState = { bitmap = image .. "_up" },
        overState = { bitmap = image .. "_over", sound = UI.sounds.over },
        downState = { bitmap = image .. "_down" },
        disabledState = { bitmap = image .. "_disabled" },
        sound = UI.sounds.click,
    }
end

-- A plaque with a "label" and a "command", its middle at "x", "y". The "size" is one of UI.buttonSizes, and
-- "accent = true" makes it wine red. "class" is a constructor to use in place of ZktButton.
function UI.Button(description)
    local sizeName = description.size or "medium"
    local size = UI.buttonSizes[sizeName]
    local looks = UI.Looks("ui/button_" .. sizeName .. (description.accent and "_accent" or ""))
    local function Label(colour, drop)
        return {
            label = description.label,
            font = { "fonts/title.mvec", size.points, colour },
            transformMatrix = { y = drop },
            w = -1,
            h = -1,
        }
    end
    looks.upState.text = Label(UI.colours.candle, 0)
    looks.overState.text = Label({ 1, 0.98, 0.9, 1 }, 0)
    looks.downState.text = Label(UI.colours.amber, 1)
    looks.disabledState.text = Label(UI.colours.faded, 0)
    return (description.class or ZktButton)(Placed(description, looks, -size.w / 2, -size.h / 2))
end

local kMedallionSize = 60

-- A medallion with its middle at "x", "y", whose "glyph" is "close", "left" or "right".
function UI.RoundButton(description)
    local looks = UI.Looks("ui/round_" .. description.glyph)
    return (description.class or ZktButton)(Placed(description, looks, -kMedallionSize / 2, -kMedallionSize / 2))
end

-- A row of 420 x 44 pixels from "x", "y": a box to tick and its "label". Boxes of one "group" exclude each other.
function UI.CheckBox(description)
    local function Look(image, colour, sound)
        local label = {
            label = description.label,
            font = { "fonts/default.mvec", 23, colour },
            flags = UI.kLeft + UI.kMiddle,
            transformMatrix = { x = 50 },
            w = 370,
            h = 44,
        }
        return { bitmap = image, text = label, sound = sound }
    end
    return ZktCheckBox(Placed(description, {
        upState = Look("ui/check_up", UI.colours.candle),
        overState = Look("ui/check_over", UI.colours.amber, UI.sounds.over),
        downState = Look("ui/check_over", UI.colours.amber),
        disabledState = Look("ui/check_up", UI.colours.faded),
        selectedIcon = { image = "ui/check_mark" },
        sound = UI.sounds.click,
    }))
end

-- A rail of 280 pixels to the right of "x", "y", with a "value" from 0 to 1.
function UI.Slider(description)
    -- A slider runs downward, so this one lies on its side.
    return ZktSlider(Placed(UI.Merge(description, { rotation = -90 }), {
        railtop = "ui/rail_start",
        railmid = "ui/rail",
        railbot = "ui/rail_end",
        sliderimage = "ui/thumb_up",
        sliderrollimage = "ui/thumb_over",
        h = 280,
        offset = -10,
    }, 0, 8))
end

---------------------------------------------------------------------------------------------------------------
-- Dialogs

-- A framed panel in the middle of the screen, of a "size" from UI.panelSizes and with a "title". Its children
-- are placed from its middle.
function UI.Panel(description)
    local sizeName = description.size or "small"
    local size = UI.panelSizes[sizeName]
    local top = -size.h / 2
    local title = description.title and {
        UI.Text{
            name = description.titleName, label = description.title, style = "title",
            x = -size.w / 2, y = top + 18, w = size.w, h = 56,
        },
        UI.Picture{ image = "ui/flourish", y = top + 82 },
    }
    return UI.Group{
        x = UI.width / 2,
        y = UI.height / 2,
        UI.Picture{ image = "ui/panel_" .. sizeName },
        title,
        { unpack(description, 1, table.maxn(description)) },
    }
end

-- Makes the state of a dialog's script: a UI.Panel over the darkened screen, or over a "backdrop" image. Open
-- it with PushNavLevel and close it with PopState. Enter clicks the button named by "default", Escape that named
-- by "cancel".
function UI.Dialog(description)
    local state = {
        type = "NavigationLevel",
        config = Transitions.quick,
        allowInNavigationGraph = false,
    }
    for key, value in pairs(description) do
        if type(key) == "string" then
            state[key] = value
        end
    end
    local function SetKeys()
        ZktSetDefaultButton(description.default or "")
        ZktSetCancelButton(description.cancel or "")
    end
    state[1] = ZktContainer{
        name = "MainContainer",
        description.backdrop and UI.Backdrop(description.backdrop),
        UI.Shade(),
        UI.Panel(description),
        (description.default or description.cancel) and UI.OnFirstUpdate(SetKeys),
    }
    MakeState(state)
end

-- An object that shows nothing and calls the function once its screen is running.
function UI.OnFirstUpdate(action)
    return ZktMovieClip{
        commands = { [1] = action },
        ZktContainer{ animation = { keyframes = { { index = 0 }, { index = 2 } } } },
    }
end

-- An object that shows nothing and calls the function that many milliseconds after its screen shows it.
function UI.After(milliseconds, action)
    return ZktMovieClip{
        commands = { [milliseconds] = action },
        ZktContainer{ animation = { keyframes = { { index = 0 }, { index = milliseconds + 1 } } } },
    }
end

-- A dialog that says a "text" under a "title". Its one button runs "command", or else closes it.
function UI.Message(description)
    UI.Dialog{
        type = description.type,
        addStatusBar = description.addStatusBar,
        name = description.name,
        title = description.title,
        default = "btn_ok",
        cancel = "btn_ok",
        UI.Text{ label = description.text, x = -225, y = -58, w = 450, h = 122 },
        UI.Button{ name = "btn_ok", label = "ok", y = 100, command = description.command or PopState },
    }
end

-- A dialog that stands over play, such as a search's explanation or a game's end, is a scene, so that it pauses
-- as play does when the window loses the focus; it leaves the status bar to the play below it.
local kOverPlay = { type = "DialogScene", addStatusBar = false }

-- A UI.Dialog that stands over play.
function UI.PlayDialog(description)
    UI.Dialog(UI.Merge(description, kOverPlay))
end

-- A UI.Message that stands over play.
function UI.PlayMessage(description)
    UI.Message(UI.Merge(description, kOverPlay))
end

-- Opens a dialog that asks a "text" under a "title". The button labelled "yes" closes it and runs "command".
function UI.Confirm(question)
    UI.question = question
    PushNavLevel("level/menus/confirm.lua")
end

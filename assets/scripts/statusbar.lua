-- The strip at the foot of every scene. The program finds its parts by their names; hud/art.py paints them.
-- From the left: the three big buttons, the inventory or whatever takes its place, the tools, the hint bottle.

local kMiddle = { x = 232, y = 664, w = 560, h = 98 }
local kCardWidth, kCardHeight = 252, 92

local Button = Hud.Button

local function Caption(label, x)
    local font = { "fonts/title.mvec", 18, UI.colours.candle }
    return UI.Text{ label = label, font = font, x = x - 45, y = 738, w = 90, h = 26 }
end

local function BigButton(name, image, x, command)
    return { Hud.BigButton(name, image, x, command), Caption("hud_" .. image, x) }
end

-- Its hollow in the strip stays empty until the player owns the tool.
local function Tool(class, name, image, x, y)
    local function Take()
        ActivateTool(name)
    end
    local extra = { hitAlpha = 128, selectedIcon = { image = "hud/tool_lit" } }
    return SContainer{
        conditions = { { name = "_zkt_tool_@" .. name } },
        ZktContainer{ name = "conditioned_elements", Button(class, name, image, x - 30, y - 30, Take, extra) },
    }
end

local function MiddlePicture(name, image)
    return Hud.Picture{ name = name, image = image, x = kMiddle.x - 2, y = kMiddle.y - 2 }
end

-- The tab that is selected is the disabled one.
local inventoryOrTasks = ZktContainer{
    name = "MainInventoryPanel",
    Hud.Picture{ image = "hud/strip_middle", x = 228, y = 662 },
    Button(ZktCheckBox, "toggle_item_panel_visibility", "satchel", 237, 668, Hud.ShowInventory, { enabled = false }),
    Button(ZktCheckBox, "show_all_sympathy_btn", "heart", 237, 712, Hud.ShowTasks),
    -- The first card, or the slots, cover this.
    UI.Text{ label = "hud_no_tasks", style = "small", x = 304, y = 680, w = 220, h = 66 },
    SympathyBarManager{
        name = "sympathy_manager",
        transformMatrix = { x = 283, y = 667 },
        horizontalOffset = kCardWidth + 1,
        verticalOffset = -kCardHeight, -- side by side, not stacked
    },
    ItemsPanel{
        name = "ItemPanel",
        Hud.Picture{ name = "DONOTCHANGETHISNAME", image = "hud/slots", x = 294, y = 668 },
        Button(ZktButton, "prevButton", "previous", 294, 681, PreviousItemPanelPage),
        Button(ZktButton, "nextButton", "next", 752, 681, NextItemPanelPage),
    },
}

-- Slides up in the inventory's place during a search, and away beneath it after. Its first child is always shown.
local contentBox = ZktContainer{
    name = "BoxContainer",
    visible = false,
    ZktContainer{
        MiddlePicture("normalPanelbackground", "hud/box_parchment"),
        MiddlePicture("partsPaneBackground", "hud/box_lacquer"),
        ZktContainer{
            name = "piecesPaneBackground",
            MiddlePicture(nil, "hud/box_lacquer"),
            UI.Text{ name = "MutiItemText", style = "heading", x = 244, y = 672, w = 210, h = 82 },
        },
    },
    PartsPanel{ name = "parts_panel", transformMatrix = { x = kMiddle.x - 34, y = 713 } },
    PiecesPanel{ name = "pieces_panel", transformMatrix = { x = kMiddle.x, y = 713 }, w = kMiddle.w },
}

-- The program lifts this button clear of whatever opens beneath it, but nothing here rises above the strip. So
-- it stands in a container that is squashed flat, where it cannot move, and is stretched back to its shape.
local kSquash = 1024
local backButton = ZktContainer{
    transformMatrix = { x = 458, y = 610, scaleY = 1 / kSquash },
    NavButton{
        name = "backButton",
        transformMatrix = { scaleY = kSquash },
        cursorId = NAVIGATION_CURSORDOWN,
        upState = { bitmap = "level/common/nav_buttons/nav_down_big" },
        overState = { bitmap = "hud/back_over", sound = UI.sounds.over },
        downState = { bitmap = "hud/back_over" },
        disabledState = {},
        sound = UI.sounds.click,
    },
}

-- A bottle sparkles 100 to the right of its own position and 30 above, so the flask is drawn there.
local hints = HintsBar{
    name = "HintsBar",
    transformMatrix = { x = 905, y = 654 },
    image = "hud/stand",
    rollOverImage = "hud/stand_over",
    hints = {
        {
            transformMatrix = { x = -42, y = 77 },
            animXPos = 100,
            animYPos = -25,
            fullImage = "hud/bottle",
            animatedBreakingBottle = "hud/bottle_breaking",
            fillTime = 20000,
            advancedFillTime = 60000,
        },
    },
}

MakeDisplayHierarchy{
    StatusBar{
        name = "StatusBar",
        mainInventoryBoxClosedY = 0, -- the inventory never slides away
        contentBoxClosedY = 110,
        Hud.Picture{ name = "background", image = "hud/strip", y = 638 },
        { Hud.MenuButton("menu_btn"), Caption("hud_menu", Hud.kMenuX) },
        BigButton("map_btn", "map", 112, LoadMap),
        BigButton("toggle_diary_panel_visibility", "diary", 182, function() OpenDiary() end),
        contentBox,
        inventoryOrTasks,
        Tool(ZktCheckBox, "tool_lantern", "lantern", 832, 687),
        Tool(ZktButton, "mgnf_lens_1", "magnifier", 832, 739),
        Tool(ZktButton, "tool_phcmra", "camera", 879, 713),
        hints,
        Caption("hud_hint", 963),
        backButton,
    },
}

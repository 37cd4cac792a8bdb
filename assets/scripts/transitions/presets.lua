-- The ways in which a level comes and goes, for its "config": config = Transitions.fade

local kFade = { "FadeOut", "scripts/transitions/fade.lua", "FadeAway" }
local kQuickFade = { "FadeOut", "scripts/transitions/fade.lua", "FadeAwayQuickly" }
local kZoom = { "ZoomIn", "scripts/transitions/zoom.lua", "Zoom" }

local function Preset(arriving, leaving)
    return {
        transitions = {
            onPush = { enter = arriving },
            onSwap = { enter = arriving },
            onPop = { exit = leaving },
        },
    }
end

Transitions = {
    -- From one place or screen to the next.
    fade = Preset(kFade, kFade),
    -- For dialogs, which must not keep the player waiting.
    quick = Preset(kQuickFade, kQuickFade),
    -- A close-up, whose "MainContainer" grows out of the button that was clicked.
    zoom = Preset(kZoom, kQuickFade),
}

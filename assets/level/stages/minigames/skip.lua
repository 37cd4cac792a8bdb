-- The skip button of the mini-games, and the effect that stands in its place until it may be used.

local kLeft, kTop = 855, 694

BtnSkipMinigame = {
    name = "skipThisMinigame",
    x = kLeft,
    y = kTop,
    idleImage = "ui/button_small_up",
    overImage = "ui/button_small_over",
    clickImage = "ui/button_small_down",
    label = "minigame_skip",
    label_w = 150,
    label_h = 50,
    aligment = 5, -- centred both ways
    font = "fonts/title.mvec",
    size = 20,
    color = { 1, 0.914, 0.69, 1 },
}

skip_minigame_wait = {
    keyframes = {
        { index = 0, alpha = 0.2, tweens = { { type = "FunctionEase", functionName = "Sine" } } },
        { index = 240, alpha = 1 },
    },
}

skip_minigame_load_animation = {
    animation = "skip_minigame_wait",
    components = {
        { img = "ui/button_small_disabled", x = kLeft, y = kTop },
        { img = "level/minigames/frame/waiting", x = kLeft + 58, y = kTop + 8 },
    },
}

Host.Loading()

MakeState{
    type = "StateLoading",
    name = "loading",
    assetScript = "level/menus/preload.lua",
    nextState = "level/menus/loaded.lua",

    UI.Backdrop("level/menus/night"),
    UI.Picture{ image = "level/menus/logo", x = 512, y = 310 },
    UI.Picture{ image = "level/menus/load_frame", x = 512, y = 520 },
    UI.Picture{ name = "loadBar", image = "level/menus/load_bar", center = { x = 0, y = 0 }, x = 312, y = 513 },
    UI.Text{ label = "loading", style = "thought", x = 312, y = 545, w = 400, h = 40 },
}

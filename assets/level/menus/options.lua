local function Volume(name, label, value, y)
    return {
        UI.Text{ label = label, flags = UI.kLeft + UI.kMiddle, x = -208, y = y - 20, w = 130, h = 40 },
        UI.Slider{ name = name, value = value, x = -70, y = y },
    }
end

local function Switch(name, label, selected, y, command)
    return UI.CheckBox{ name = name, label = label, selected = selected, x = -210, y = y, command = command }
end

local function SwitchFullScreen()
    ToggleFullScreen()
    ZktSetButtonToggleState("checkboxFullScreen", IsFullScreen())
end

local function SwitchCursor()
    SetUseCustomCursor(not GetUseCustomCursor())
end

UI.Dialog{
    type = "StateOptions",
    name = "options",
    size = "medium",
    title = "menu_options",
    sampleSound = "audio/fx/fx_piece_lift.ogg",
    default = "btn_done",
    cancel = "btn_done",

    Volume("musicVolumeSlider", "options_music", GetMusicVolume(), -104),
    Volume("soundVolumeSlider", "options_sounds", GetSoundVolume(), -56),
    Switch("checkboxFullScreen", "options_full_screen", IsFullScreen(), -18, SwitchFullScreen),
    Switch("checkboxAspectRatio", "options_aspect_ratio", GetFixAspectRatio(), 28, ToggleFixAspectRatio),
    Switch("checkboxCustomCursor", "options_cursor", GetUseCustomCursor(), 74, SwitchCursor),
    UI.Button{ name = "btn_done", label = "done", y = 172, command = PopState },
}

-- What the dialog of Twin Charms says when the time is up, for level/menus/dummydialog.lua.
local function Answer(leave)
    return function()
        gDialogTable.exitOnResume = leave
        PopState()
    end
end

return {
    name = "continueplaying",
    title = "mg_matchpairs_timeup_title",
    default = "btn_play_on",
    cancel = "btn_give_up",
    UI.Text{ label = "mg_matchpairs_timeup_text", x = -225, y = -58, w = 450, h = 122 },
    UI.Button{ name = "btn_play_on", label = "mg_matchpairs_play_on", accent = true, x = -115, y = 100,
               command = Answer(false) },
    UI.Button{ name = "btn_give_up", label = "mg_matchpairs_give_up", x = 115, y = 100, command = Answer(true) },
}

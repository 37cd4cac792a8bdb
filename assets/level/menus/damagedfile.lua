-- Says what became of a damaged file of saved players, and where the file as it was found is kept.
UI.Dialog{
    name = "damagedfile",
    title = "damaged_title",
    size = "medium",
    default = "btn_ok",
    cancel = "btn_ok",
    UI.Text{ name = "damaged_report", label = "#" .. GetDamageReport(), x = -280, y = -136, w = 560, h = 240 },
    UI.Button{ name = "btn_ok", label = "ok", y = 164, command = PopState },
}

UI.Message{ name = "damagedfile", title = "damaged_title", text = "damaged_text" }

UI.Message{ name = "switchfailed", title = "switch_failed_title", text = "switch_failed_text" }

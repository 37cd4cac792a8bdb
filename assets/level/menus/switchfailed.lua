-- Tells the player, over play, that the display could not change between a window and the full screen.
UI.PlayMessage{ name = "switchfailed", title = "switch_failed_title", text = "switch_failed_text" }

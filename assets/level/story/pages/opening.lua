Pages.Page("opening_1a", "opening_1b", "opening_1c", "opening_1d")
Pages.Page("opening_2a", "opening_2b", "opening_2c", "opening_2d")
Pages.Page("opening_3a", "opening_3b", "opening_3c", "opening_3d")

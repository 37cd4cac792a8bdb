Pages.Page("ending_1a", "ending_1b", "ending_1c", "ending_1d")
Pages.Page{ "ending_2a", "ending_2b", "ending_2c", "ending_2d", picture = "level/story/pages/quillmere_lit" }
Pages.Page("ending_3a", "ending_3b", "", "ending_3c")

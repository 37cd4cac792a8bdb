-- Shown the first time that a word list holds a word with an explanation.
UI.PlayMessage{ name = "dictionary_words", title = "dictionary_words_title", text = "dictionary_words_text" }

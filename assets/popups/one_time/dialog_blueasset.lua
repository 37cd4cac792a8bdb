-- Explains the words that stand for items, when the progress asks for that.
UI.PlayMessage{ name = "item_words", title = "item_words_title", text = "item_words_text" }

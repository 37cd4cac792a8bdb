-- Hidden objects that are asked for together, under one word with a count. The word is the string
-- "object_<label>", until the last of them is left:
--
--     RegisterItem{ label = "shells", wordlist = { "seashell", "conch", "cockle" } }

RegisterItem{ label = "hand_tools", wordlist = { "wrench", "screwdriver", "pliers" } }

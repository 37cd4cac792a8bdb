-- The keeper hid the parts of the Vantor's heart about the lantern room.
Scenes.Gathering{}

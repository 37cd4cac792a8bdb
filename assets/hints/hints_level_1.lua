-- The steps of the story in order, for the hint bottle and the map. A step is
--
--     { stage = scene, hintName = object, tooltip = label, condition = done, preconditions = { ... } }
--
-- or has a list of "conditions" of which any one says that it is done.
hints = {}

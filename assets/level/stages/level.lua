-- The animations that all scenes share. The parts of an item fly to the status bar along "dummyAnimation".
dofile("level/stages/flights.lua")
dofile("level/stages/search.lua")

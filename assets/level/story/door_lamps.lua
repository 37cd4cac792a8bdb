-- The tower door's lock of lamps. The carving over the door shows the lamps that open it, and the photograph of
-- it lies beside the lock: the lock was made by pressing those lamps on a dark board, so pressing them again
-- puts every lamp out. The board opens with the lamps lit that the door shows.
dofile("level/story/textures_island/door_key.lua")

MiniGame.InStory("lightsout", {
    keys = { map = doorLocked },
    beside = { UI.Picture{ name = "carving_photo", image = "level/story/carving_photo", x = 122, y = 382, rotation = -4 } },
})

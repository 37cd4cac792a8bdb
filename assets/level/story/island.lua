-- The Vantor's island. Its door has a round seat for the heron crest, and a lock of lamps below that, whose
-- key is carved over the door too faintly to remember without a photograph.
local seated = Progress.Changed("island", "seat")
local pictured = Progress.Photographed("door_carving")
local kLock = { 462, 428, 100, 100 }

Scenes.Place{
    ambient = "audio/ambience/wind.ogg",
    back = "jetty",
    -- Fenn has rowed the player across, which the diary tells from now on.
    Scenes.Trigger{ once = Progress.Reached("island") },
    Scenes.Look{ at = "crest_pieces", area = { 60, 560, 260, 90 } },
    Scenes.Use{ target = "seat", item = "crest" },
    Scenes.Show{ picture = "door_open", when = { Progress.Finished("door_lamps") } },
    Scenes.Photo{ subject = "door_carving", run = "SetThinkingTip('door_carving')" },
    Scenes.Spot{
        name = "door_carving",
        thought = "door_carving_faint",
        area = { 456, 178, 120, 120 },
        unless = { pictured },
    },
    -- Until both are done, the lock says which of them is still to do.
    Scenes.Spot{ thought = "door_lock", area = kLock, unless = { seated, pictured } },
    Scenes.Spot{ thought = "door_lock_crest", area = kLock, when = { pictured }, unless = { seated } },
    Scenes.Spot{ thought = "door_lock_key", area = kLock, when = { seated }, unless = { pictured } },
    Scenes.Look{ at = "door_lamps", area = kLock, when = { seated, pictured } },
    Scenes.Exit{
        to = "lantern_room",
        area = { 432, 300, 160, 250 },
        direction = "up",
        sound = "audio/fx/fx_door.ogg",
        when = { seated, Progress.Finished("door_lamps") },
    },
    Scenes.Exit{ to = "jetty", area = { 430, 570, 200, 80 }, direction = "down", sound = "audio/fx/fx_water_MG.ogg" },
}

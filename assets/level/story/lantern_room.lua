-- The top of the tower, where the Vantor waits for its heart. The gear must be wound, the maker's plate read
-- under the magnifier and the lenses aligned first; the star that they give up shines in the Vantor's lamp.
-- With its heart back, the room lights up as the Vantor wakes, and the last pages follow.
local wound = Progress.Changed("lantern_room", "gear")
local read = Progress.Changed("lantern_room", "maker_plate")
local aligned = Progress.Finished("lenses")
local opened = Progress.Finished("bench_drawers")
-- The lamp that hangs from the Vantor's beak, with its chain.
local kLamp = { 322, 128, 96, 120 }

Scenes.Place{
    ambient = "audio/ambience/clockwork.ogg",
    back = "island",
    Scenes.Show{ picture = "drawers_open", when = { opened } },
    Scenes.Show{ picture = "bench_strewn", when = { opened } },
    Scenes.Look{ at = "bench_drawers", area = { 860, 370, 150, 110 } },
    Scenes.Trigger{ when = { opened }, once = "level/story/lantern_room@drawers_opened", run = function()
        SetThinkingTip("drawers_opened")
    end },
    Scenes.Look{ at = "keepers_bench", area = { 730, 400, 290, 230 }, when = { opened } },
    Scenes.Use{ target = "gear", item = "crank" },
    Scenes.Spot{ thought = "gear_turned", picture = "gear_1", when = { wound } },
    Scenes.Trigger{ when = { wound }, once = "level/story/lantern_room@gear_wound", run = function()
        SetThinkingTip("gear_wound")
    end },
    Scenes.Show{ picture = "maker_plate" },
    Scenes.Use{ target = "maker_plate", item = "mgnf_lens_1" },
    Scenes.Spot{ thought = "maker_plate_again", picture = "maker_plate_1", when = { read } },
    Scenes.Trigger{ when = { read }, once = "level/story/lantern_room@plate_read", run = function()
        SetThinkingTip("maker_plate_read")
    end },
    -- The lenses in the globe of the Vantor's lamp turn only once its spring is wound, and the plate says how
    -- they are to be set.
    Scenes.Show{ picture = "lenses_askew", unless = { aligned } },
    Scenes.Spot{ thought = "lenses_slack", area = kLamp, unless = { wound } },
    Scenes.Spot{ thought = "lenses_unread", area = kLamp, when = { wound }, unless = { read } },
    Scenes.Look{ at = "lenses", area = kLamp, when = { wound, read } },
    Scenes.Show{ picture = "star_in_lamp", when = { aligned } },
    Scenes.Spot{ thought = "lenses_set", area = kLamp, when = { aligned }, unless = { Progress.Changed("lantern_room", "vantor") } },
    Scenes.Look{ at = "heart_parts", area = { 620, 240, 140, 120 }, when = { aligned } },
    Scenes.Use{ target = "vantor", item = "heart" },
    Scenes.Trigger{ when = { Progress.Changed("lantern_room", "vantor") }, delay = 4000, run = Story.End },
    Scenes.Exit{ to = "island", area = { 430, 570, 200, 80 }, direction = "down" },
}

-- Fenn's jetty, where the story begins. He rows across to the island once his ferry has an oar and a light.
local met = Progress.Finished("fenn_meet")
local rowed = Progress.Changed("jetty", "rowlock")
local lit = Progress.Changed("jetty", "ferry_lamp")

Scenes.Place{
    ambient = "audio/ambience/water.ogg",
    Scenes.Show{ picture = "fenn" },
    Scenes.Spot{ talk = "fenn_meet", picture = "fenn", unless = { met } },
    -- What Fenn still waits for.
    Scenes.Spot{ name = "fenn_waiting", thought = "fenn_waiting", picture = "fenn", when = { met }, unless = { rowed, lit } },
    Scenes.Spot{ thought = "fenn_waiting_lamp", picture = "fenn", when = { rowed }, unless = { lit } },
    Scenes.Spot{ thought = "fenn_waiting_oar", picture = "fenn", when = { lit }, unless = { rowed } },
    Scenes.Spot{ thought = "fenn_ready", picture = "fenn", when = { rowed, lit } },
    Scenes.PickUp{ item = "oar_shaft", when = { met } },
    Scenes.Use{ target = "rowlock", item = "oar" },
    Scenes.Use{ target = "ferry_lamp", item = "lamp_oil" },
    Scenes.Trigger{ when = { rowed }, once = "task1@oar" },
    Scenes.Trigger{ when = { lit }, once = "task2@lamp_oil" },
    Scenes.Later{ seconds = 25, thought = "fenn_mist", when = { met } },
    Scenes.Exit{ to = "boathouse", area = { 96, 372, 116, 176 }, direction = "up", when = { met } },
    Scenes.Exit{ to = "square", area = { 0, 560, 150, 90 }, direction = "down_left", when = { met } },
    Scenes.Exit{
        to = "island",
        area = { 680, 400, 260, 150 },
        direction = "right",
        sound = "audio/fx/fx_water_MG.ogg",
        when = { rowed, lit },
    },
}

local kTextures = "level/minigames/magnetmaze/textures/"

-- The board as art.py draws it. The nut vanishes as it reaches the ring, and in its place "IronHome" shows it
-- seated there, so that the player sees it home and says so with the button "Done".
MiniGame.Level{
    id = "magnetmaze",
    type = "StateMGMagnetMaze",
    done = true,

    MagnetMazeMaze{
        name = "Maze",
        rectangles = {
            { 130, 150, 610, 230 },
            { 530, 150, 610, 470 },
            { 290, 390, 610, 470 },
            { 290, 390, 370, 610 },
            { 290, 530, 890, 610 },
            { 690, 150, 890, 610 },
        },
        MiniGame.Board("level/minigames/magnetmaze/board"),
    },
    UI.Picture{ name = "ExitPoint", image = kTextures .. "exit", x = 850, y = 190 },
    UI.Picture{ name = "IronHome", image = kTextures .. "iron_home", x = 850, y = 190, visible = false },
    UI.Picture{ name = "Obstacle", image = kTextures .. "obstacle", x = 845, y = 380 },
    MagnetMazeIron{
        name = "Iron",
        aceleration = 400,
        speed = 80,
        maxspeed = 200,
        transformMatrix = { x = 170, y = 190 },
        UI.Picture{ image = kTextures .. "iron" },
    },
    MagnetMazeMagnet{
        name = "Magnet",
        transformMatrix = { x = 512, y = 660 },
        UI.Picture{ image = kTextures .. "magnet" },
    },
}

local kTextures = "level/minigames/nodes/textures/"

local function Stud(id, x, y, enabled)
    return MGDraggableNode{
        name = "stud" .. id,
        id = id,
        radius = 10,
        enabled = enabled,
        transformMatrix = { x = x, y = y },
        UI.Picture{ name = "enabledImage", image = kTextures .. "stud" },
        UI.Picture{ name = "disabledImage", image = kTextures .. "pin" },
    }
end

local function Star(x, y)
    return MGSolutionNode{
        radius = 15,
        transformMatrix = { x = x, y = y },
        UI.Picture{ name = "normalImage", image = kTextures .. "star_dim" },
        UI.Picture{ name = "activeImage", image = kTextures .. "star_lit" },
    }
end

-- The stars lie on the thread when the studs stand at (620, 150), (860, 560), (200, 230) and (520, 610).
MiniGame.Level{
    id = "nodes",
    type = "StateMGNodes",
    nodeBackgroundImage = kTextures .. "ring",
    connections = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 6 } },
    -- In the desk's corner right of the title, where the chart and its threads stay in sight.
    reward = { x = 884, y = 52, scale = 0.36 },

    ZktContainer{ name = "backgroundContainer", MiniGame.Board("level/minigames/nodes/board") },
    ZktContainer{
        name = "stars",
        Star(244, 502), Star(526, 238),
        Star(680, 252), Star(788, 437),
        Star(761, 510), Star(563, 412), Star(325, 292),
        Star(270, 314), Star(440, 515),
        Star(592, 526), Star(808, 274),
    },
    Stud(1, 150, 590, false),
    Stud(6, 880, 190, false),
    Stud(2, 140, 420, true),
    Stud(3, 170, 190, true),
    Stud(4, 410, 150, true),
    Stud(5, 700, 140, true),
}

local kFolder = "level/minigames/spell/"
local kSeal = { x = 512, y = 372 }

-- Each disc is back in place after a few clicks; the stream only runs whole when all of them are.
local function Disc(name, step, start)
    local function Look(look, visible)
        return UI.Picture{ name = look, image = kFolder .. name .. "_" .. ({
            discTexture = "normal", discTextureMouseOver = "over", discTextureActive = "active",
        })[look], visible = visible }
    end
    return SpellDisc{
        name = "disc_" .. name,
        rotationDegrees = step,
        currentDegrees = start,
        transformMatrix = kSeal,
        Look("discTexture", true),
        Look("discTextureMouseOver", false),
        Look("discTextureActive", false),
    }
end

local function Picture(name, visible)
    return UI.Picture{ name = name, image = kFolder .. name, x = UI.width / 2, y = UI.height / 2, visible = visible }
end

MiniGame.Level{
    id = "spell",
    type = "StateMGSpell",
    final_animation = "spell_seal_lit",
    -- On the desk right of the seal, between the candle and the hourglass, where the heron and its pool stay
    -- in sight.
    reward = { x = 945, y = 392, scale = 0.6 },

    ZktContainer{
        name = "backgroundContainer",
        Picture("background", true),
        Picture("background_empty", false),
        Picture("lines", true),
        Picture("lines_active", false),
    },
    -- From the outside in, so that each ring lies under the ones inside it.
    Disc("outer", 90, 90),
    Disc("middle", -60, -120),
    Disc("inner", 45, 270),
    Disc("centre", 120, 240),
}

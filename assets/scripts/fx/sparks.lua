-- What the game's sparkling effects have in common. An effect is one call of Sparks, with:
--
--     texture, colour     "spark" or "mote", and { red, green, blue }
--     rate, burst         particles a second while the effect plays, and at its start
--     lifeMs, scale       how long each lasts, and the size of the largest
--     spread, speed       how far from the effect's place they are born, and how fast they leave it
--     gravity             pixels a second squared; negative rises

function Sparks(look)
    local burst = look.burst or 0
    local function Tinted(alpha)
        return Color(look.colour[1], look.colour[2], look.colour[3], alpha)
    end

    pVelocity = Allocate(2)
    pAge = Allocate(1)
    SetNumParticles(burst + math.ceil(look.rate * look.lifeMs / 1000) + 8)
    SetTexture("scripts/fx/" .. look.texture)
    SetBlendMode(kBlendAdditiveAlpha)

    pPosition:Init(dLocus + f2dRadius(fRange(0, look.spread)))
    pVelocity:Init(f2dRadius(fRange(look.speed / 3, look.speed)))
    pScale:Init(fRange(look.scale / 3, look.scale))
    pColor:Init(Tinted(0))
    pAge:Init(0)

    pPosition:Anim(pPosition + fTimeScale(pVelocity))
    SetUpGravity(look.gravity or 0)
    pAge:Anim(pAge + fAge())
    pColor:Anim(fFade(pAge, Tinted(0.3), look.lifeMs * 0.15, Tinted(1), look.lifeMs * 0.85, Tinted(0)))
    Anim(fExpire(fGreater(pAge, look.lifeMs)))

    local CountDue = NewParticleGenerator()
    function Update(seconds)
        if gActive then
            CreateParticles(burst + CountDue(look.rate, seconds * 1000))
            burst = 0
        end
    end
end

kAmber, kCandle, kVerdigris = { 1, 0.66, 0.22 }, { 1, 0.91, 0.69 }, { 0.37, 0.8, 0.72 }

-- The lake mist that rolls in over a player who clicks at random. Input is locked until the last of it is gone.
local kLifeMs = 1500

local function Mist(alpha)
    return Color(0.66, 0.76, 0.83, alpha)
end

pVelocity = Allocate(2)
pAge = Allocate(1)
SetNumParticles(20)
SetTexture("scripts/fx/mist")
SetBlendMode(kBlendNormal)

pPosition:Init(dLocus + fVec(fRange(-470, 400), fRange(-300, 200)))
pVelocity:Init(fVec(fRange(30, 90), fRange(-12, 12)))
pScale:Init(fRange(1.8, 2.8))
pColor:Init(Mist(0))
pAge:Init(0)

pPosition:Anim(pPosition + fTimeScale(pVelocity))
pAge:Anim(pAge + fAge())
pColor:Anim(fFade(pAge, Mist(0), kLifeMs * 0.35, Mist(0.85), kLifeMs * 0.65, Mist(0)))
Anim(fExpire(fGreater(pAge, kLifeMs)))

local CountDue = NewParticleGenerator()
local firstGust = 6

function Update(seconds)
    if gActive then
        CreateParticles(firstGust + CountDue(9, seconds * 1000))
        firstGust = 0
    end
end

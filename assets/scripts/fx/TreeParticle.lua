-- Sparks that rise from a hint bottle when it is full again.
local kLifeMs = 1100

pVelocity = Allocate(2)
pAge = Allocate(1)
SetNumParticles(40)
SetTexture("hud/spark")
SetBlendMode(kBlendAdditiveAlpha)

pPosition:Init(dLocus + f2dRadius(fRange(8, 30)))
pVelocity:Init(f2dRadius(fRange(4, 16)) + Vec2(0, -34))
pScale:Init(fRange(0.35, 0.9))
pColor:Init(Color(1, 1, 1, 0))
pAge:Init(0)

pPosition:Anim(pPosition + fTimeScale(pVelocity))
pAge:Anim(pAge + fAge())
pColor:Anim(fFade(pAge, Color(1, 1, 1, 0), kLifeMs / 5, Color(1, 1, 1, 1), kLifeMs * 4 / 5, Color(1, 1, 1, 0)))
Anim(fExpire(fGreater(pAge, kLifeMs)))

local CountDue = NewParticleGenerator()

function Update(seconds)
    if gActive then
        CreateParticles(CountDue(18, seconds * 1000))
    end
end

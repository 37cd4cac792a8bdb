-- Sparks of light that drift over the water of the title picture.
local kLifeMs = 5000

pVelocity = Allocate(2)
pAge = Allocate(1)
SetNumParticles(40)
SetTexture("level/menus/firefly")
SetBlendMode(kBlendAdditiveAlpha)

pPosition:Init(fRange(Vec2(420, 420), Vec2(1010, 750)))
pVelocity:Init(f2dRadius(fRange(4, 14)) + Vec2(0, -6))
pScale:Init(fRange(0.4, 1))
pColor:Init(Color(1, 1, 1, 0))
pAge:Init(0)

pPosition:Anim(pPosition + fTimeScale(pVelocity))
pAge:Anim(pAge + fAge())
pColor:Anim(fFade(pAge, Color(1, 1, 1, 0), kLifeMs / 2, Color(1, 1, 1, 0.9), kLifeMs / 2, Color(1, 1, 1, 0)))
Anim(fExpire(fGreater(pAge, kLifeMs)))

local CountDue = NewParticleGenerator()

function Update(seconds)
    CreateParticles(CountDue(5, seconds * 1000))
end

-- The language of particle descriptions. It runs in every particle system's state, before the description.
--
-- A particle is a set of members: the renderer's (pPosition, pUp, pScale, pColor, pFrame) and those that the
-- description allocates. Arithmetic on members, and the functions whose names begin with "f", compute nothing
-- here: they build expressions, which the system compiles and then runs for every particle.
--
--     pVelocity = Allocate(2)
--     pAge = Allocate(1)
--     SetNumParticles(100)
--     SetTexture("spark")
--
--     pVelocity:Init(f2dRadius(fRange(20, 80)))            -- at birth
--     pPosition:Anim(pPosition + fTimeScale(pVelocity))    -- at every update
--     pAge:Anim(pAge + fAge())
--     pColor:Anim(fFade(pAge, Color(1, 1, 1, 1), 500, Color(1, 0.5, 0, 0)))
--     Anim(fExpire(fGreater(pAge, 500)))
--
--     function Update(seconds)
--         CreateParticles(seconds * 60)
--     end

kBlendNormal = 0
kBlendOpaque = 1
kBlendAdditiveAlpha = 2
kBlendSubtractive = 3
kBlendMultiplicative = 4
kBlendMode = "blendmode"

---------------------------------------------------------------------------------------------------------------
-- Expressions

ValueMT = {}

-- The newest expression is also left in the global "t", so a description should not keep anything there.
function CreateValue(name, operands)
    t = setmetatable({ cmd = name, params = operands }, ValueMT)
    return t
end

function DefineValueFunction(name)
    _G[name] = function(...)
        return CreateValue(name, { ... })
    end
end

-- Lua turns the result of < and <= into a boolean, so an expression compares with fLess and its kin instead.
local function DefineOperators(metatable)
    for _, name in ipairs({ "lt", "le", "add", "sub", "div", "mul" }) do
        metatable["__" .. name] = function(a, b)
            return CreateValue(name, { a, b })
        end
    end
    -- Lua passes the operand twice.
    metatable.__unm = function(a)
        return CreateValue("unm", { a })
    end
end

DefineOperators(ValueMT)

function ValueMT.__index(value, key)
    if type(key) == "number" then
        return CreateValue("vindex", { value, key })
    end
    return ValueMT[key]
end

function Value(x)
    return setmetatable({ x }, ValueMT)
end

function Vec2(x, y)
    return setmetatable({ x, y }, ValueMT)
end

function Vec3(x, y, z)
    return setmetatable({ x, y, z }, ValueMT)
end

function Color(r, g, b, a)
    return setmetatable({ r, g, b, a }, ValueMT)
end

function fGreater(a, b)
    return fLess(b, a)
end

function fGreaterEqual(a, b)
    return fLessEqual(b, a)
end

---------------------------------------------------------------------------------------------------------------
-- Statements

-- Compiles each value of the list, and gives their widths.
function CompileParameters(list)
    local sizes = {}
    for index = 1, #list do
        sizes[index] = CompileParam(rawget(list, index))
    end
    return sizes
end

-- Runs the statement at every update.
function Anim(statement)
    CompileParameters({ statement })
    AccumulateAnimStream()
end

-- So does this, despite its name. What happens at birth is written member:Init(value).
Init = Anim

---------------------------------------------------------------------------------------------------------------
-- Members. Using one leaves its parts in the globals "base" and "size".

DefineOperators(ParticleMemberMT)

function ParticleMemberMT.__index(member, key)
    if type(key) == "number" then
        base, size = GetParticleMemberParts(member)
        return CreateValue("index", { base, key })
    end
    return ParticleMemberMT[key]
end

local function CompileAssignment(member, value)
    base, size = GetParticleMemberParts(member)
    CompileParameters({ CreateValue("assign", { value, base, size }) })
end

function ParticleMemberMT.Init(member, value)
    CompileAssignment(member, value)
    AccumulateInitStream()
end

function ParticleMemberMT.Anim(member, value)
    CompileAssignment(member, value)
    AccumulateAnimStream()
end

---------------------------------------------------------------------------------------------------------------
-- Helpers for descriptions

-- Called at every update with the step in seconds; a description replaces it.
function Update() end

function Spawn(count)
    CreateParticles(count)
    Create()
end

function SetBlendMode(mode)
    SetRendererOption1(kBlendMode, mode)
end

function SetTexture(texture)
    _SetTexture(texture)
end

-- Gives a function of (rate per second, milliseconds passed) that says how many whole particles are due.
function NewParticleGenerator()
    local unspent = 0
    function ParticlesPerSecond(rate, milliseconds)
        if rate == 0 then
            unspent = 0
            return 0
        end
        unspent = unspent + milliseconds
        local count = math.floor(unspent / 1000 * rate)
        unspent = unspent - math.floor(count * 1000 / rate)
        return count
    end
    return ParticlesPerSecond
end

-- Gives a function of the seconds passed that turns true once the time has run out.
function NewTimeout(seconds)
    return function(elapsed)
        if seconds < 0 then
            return true
        end
        seconds = seconds - elapsed
        return false
    end
end

function RequireVelocity()
    pVelocity = pVelocity or Allocate(2)
end

function SetUpGravity(acceleration)
    RequireVelocity()
    pVelocity:Anim(pVelocity + fTimeScale(Vec2(0, acceleration)))
end

-- These mark values that an effect editor may tune. The game uses them as they are.
local function Unchanged(...)
    return ...
end

GUI_Slider = Unchanged
GUI_Texture = Unchanged
GUI_Select = Unchanged
GUI_PickTexture = Unchanged
GUI_ColorPick = Unchanged
GUI_Graph = Unchanged

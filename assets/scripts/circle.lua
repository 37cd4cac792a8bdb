-- Points of the unit circle at whole steps of 30 degrees, for what is laid out round a centre in such steps.
-- Scripts have no trigonometry of their own. Angles turn as the screen's do: 90 degrees points down.

local kRoot3Half = 0.8660254037844386
local kSteps = {
    { 1, 0 }, { kRoot3Half, 0.5 }, { 0.5, kRoot3Half },
    { 0, 1 }, { -0.5, kRoot3Half }, { -kRoot3Half, 0.5 },
    { -1, 0 }, { -kRoot3Half, -0.5 }, { -0.5, -kRoot3Half },
    { 0, -1 }, { 0.5, -kRoot3Half }, { kRoot3Half, -0.5 },
}

-- The cosine and the sine of the angle.
function CirclePoint(degrees)
    assert(degrees % 30 == 0, "CirclePoint takes whole steps of 30 degrees")
    local step = kSteps[degrees % 360 / 30 + 1]
    return step[1], step[2]
end

-- The same direction as an angle above -180 degrees and at most 180.
function WrappedDegrees(degrees)
    local wrapped = degrees % 360
    return wrapped > 180 and wrapped - 360 or wrapped
end

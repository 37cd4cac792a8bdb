// The vertex stage of every draw. ShaderProgram defines the macros that pick a variant.

layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;

uniform mat4 u_transform;
uniform vec2 u_halfPixel;

SHADING out vec4 v_color;
out vec2 v_uv;

#if LIT || TOON
// Into the camera's space for lighting, into the world's for toon shading.
uniform mat4 u_model;
uniform vec4 u_baseColor;

vec3 Unit(vec3 v)
{
    return v * inversesqrt(max(dot(v, v), 1e-30));
}

vec3 Normal()
{
    return Unit(transpose(inverse(mat3(u_model))) * a_normal);
}
#endif

#if TOON
out vec3 v_normal;
#endif

#if LIT
// Each light is LIGHT_SIZE vectors, in the order of DeviceLight's members.
const int LIGHT_SIZE = 7;
uniform vec4 u_lights[4 * LIGHT_SIZE];
uniform int u_lightCount;
uniform float u_specularPower;

SHADING out vec3 v_specular;

float Attenuation(vec4 terms, float span)
{
    float divisor = terms.x + (terms.y + terms.z * span) * span;
    if (span > terms.w) {
        return 0.0;
    }
    return divisor > 0.0 ? 1.0 / divisor : 1.0;
}

float Spot(vec2 cone, float cosine)
{
    return clamp((cosine - cone.y) / max(cone.x - cone.y, 1e-6), 0.0, 1.0);
}

void Light()
{
    vec3 position = (u_model * a_position).xyz;
    vec3 normal = Normal();
    vec3 color = u_baseColor.rgb;
    vec3 highlight = vec3(0.0);
    for (int at = 0; at < u_lightCount * LIGHT_SIZE; at += LIGHT_SIZE) {
        vec3 ambient = u_lights[at].rgb;
        vec3 diffuse = u_lights[at + 1].rgb;
        vec3 specular = u_lights[at + 2].rgb;
        vec4 place = u_lights[at + 3];
        vec4 axis = u_lights[at + 4];

        vec3 offset = place.xyz - position * place.w;
        vec3 towardsLight = Unit(offset);
        float strength = place.w > 0.0 ? Attenuation(u_lights[at + 5], length(offset)) : 1.0;
        if (axis.w > 0.0) {
            strength *= Spot(u_lights[at + 6].xy, dot(Unit(axis.xyz), -towardsLight));
        }

        float facing = max(dot(normal, towardsLight), 0.0);
        color += strength * (ambient + diffuse * facing);
        float mirroring = dot(normal, Unit(towardsLight - Unit(position)));
        if (facing > 0.0 && mirroring > 0.0) {
            highlight += strength * specular * pow(mirroring, u_specularPower);
        }
    }
    v_color = clamp(vec4(color, u_baseColor.a), 0.0, 1.0);
    v_specular = clamp(highlight, 0.0, 1.0);
}
#endif

void main()
{
#if TRANSFORMED
    vec4 p = u_transform * vec4(a_position.xyz, 1.0) / a_position.w;
#else
    vec4 p = u_transform * a_position;
#endif
    // The engine centres pixels on whole coordinates, keeps row 0 on top and has depth from 0 to w.
    gl_Position = vec4(p.x + p.w * u_halfPixel.x, -p.y + p.w * u_halfPixel.y, 2.0 * p.z - p.w, p.w);
    v_uv = a_uv;

#if LIT
    Light();
#elif TOON
    v_color = u_baseColor;
    v_normal = Normal();
#else
    v_color = a_color;
#endif
}

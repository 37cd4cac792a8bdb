// The pixel stage of every draw. ShaderProgram defines the macros that pick a variant.

SHADING in vec4 v_color;
in vec2 v_uv;

uniform sampler2D u_texture;

#if LIT
SHADING in vec3 v_specular;
#endif

#if RAMP
in vec3 v_normal;
uniform vec4 u_towardsLight;
uniform sampler2D u_ramp;
#endif

out vec4 o_color;

void main()
{
    vec4 color = v_color;
#if TEXTURED
    vec4 texel = texture(u_texture, v_uv);
    color *= texel;
#if TEXTURE_ALPHA
    color.a = texel.a;
#endif
#endif

#if LIT
    color.rgb += v_specular;
#endif
#if RAMP
    color.rgb *= texture(u_ramp, vec2(dot(normalize(v_normal), u_towardsLight.xyz))).rgb;
#endif
#if OPAQUE
    color.a = 1.0;
#endif
#if ALPHA_TEST
    if (color.a < 0.5 / 255.0) {
        discard;
    }
#endif
    o_color = color;
}

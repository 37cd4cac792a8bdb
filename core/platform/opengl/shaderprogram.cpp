#include "core/platform/opengl/shaderprogram.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace Embedded {
std::string_view DrawVertexShader();
std::string_view DrawFragmentShader();
} // namespace Embedded

namespace TF50 {

namespace {

constexpr GLsizei kMaxLogLength = 2048;
constexpr int kVectorsPerLight = sizeof(DeviceLight) / sizeof(DeviceVector);

std::string Preamble(const ShaderVariant& variant)
{
    const std::pair<const char*, bool> macros[] = {
        {"TRANSFORMED", variant.transformed},
        {"LIT", variant.lit},
        {"TOON", variant.toon},
        {"RAMP", variant.ramp},
        {"TEXTURED", variant.textured},
        {"TEXTURE_ALPHA", variant.textureAlpha},
        {"OPAQUE", variant.opaque},
        {"ALPHA_TEST", variant.alphaTest},
    };
    std::string text = "#version 330 core\n";
    for (const auto& [name, on] : macros) {
        text += std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    }
    return text + (variant.flat ? "#define SHADING flat\n" : "#define SHADING smooth\n");
}

/// Read column by column, a matrix for row vectors is the same transform for GLSL's column vectors.
void SetMatrix(GLint location, const DeviceMatrix& matrix)
{
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data());
}

/// Then discarding them changes nothing, and a shader that may discard is the slower one.
bool TransparentPixelsLeaveNoTrace(const DrawState& state)
{
    const auto keepsDestination = [](const BlendFactors& factors) {
        return factors.destination == BlendFactor::One ||
               factors.destination == BlendFactor::InverseSourceAlpha;
    };
    return !state.depthWrite && state.blend.color.source == BlendFactor::SourceAlpha &&
           keepsDestination(state.blend.color) && keepsDestination(state.blend.alpha);
}

} // namespace

DeviceMatrix PixelsToClipSpace(const DeviceRect& viewport)
{
    const float scaleX = 2.0f / static_cast<float>(viewport.width);
    const float scaleY = -2.0f / static_cast<float>(viewport.height);
    const float left = -1 - static_cast<float>(viewport.x) * scaleX;
    const float top = 1 - static_cast<float>(viewport.y) * scaleY;
    return {scaleX, 0, 0, 0, 0, scaleY, 0, 0, 0, 0, 1, 0, left, top, 0, 1};
}

ShaderVariant ShaderVariant::For(const DrawState& state, VertexLayout layout)
{
    ShaderVariant variant;
    variant.transformed = layout == VertexLayout::Transformed;
    variant.toon = layout == VertexLayout::Normal && state.toon;
    variant.lit = layout == VertexLayout::Normal && state.lighting && !variant.toon;
    variant.ramp = variant.toon && state.toon->ramp;
    variant.textured = state.texture.texture != nullptr;
    variant.textureAlpha = variant.textured && state.alphaSource == AlphaSource::Texture;
    variant.opaque = variant.toon || state.alphaSource == AlphaSource::One;
    variant.alphaTest = state.discardTransparent && !variant.opaque && !TransparentPixelsLeaveNoTrace(state);
    variant.flat = state.flat;
    return variant;
}

ShaderProgram::ShaderProgram(const ShaderVariant& variant) : m_variant(variant), m_program(glCreateProgram())
{
    const std::string preamble = Preamble(variant);
    Attach(GL_VERTEX_SHADER, preamble + std::string(Embedded::DrawVertexShader()));
    Attach(GL_FRAGMENT_SHADER, preamble + std::string(Embedded::DrawFragmentShader()));
    Link();
    if (m_error.empty()) {
        FindUniforms();
    }
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(m_program);
}

void ShaderProgram::Attach(GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kMaxLogLength] = "";
        glGetShaderInfoLog(shader, kMaxLogLength, nullptr, log);
        m_error += std::string("A shader does not compile: ") + log;
    }
    glAttachShader(m_program, shader);
    glDeleteShader(shader);
}

void ShaderProgram::Link()
{
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kMaxLogLength] = "";
        glGetProgramInfoLog(m_program, kMaxLogLength, nullptr, log);
        m_error += std::string("The shaders do not link: ") + log;
    }
}

void ShaderProgram::FindUniforms()
{
    const auto find = [this](const char* name) { return glGetUniformLocation(m_program, name); };
    m_transform = find("u_transform");
    m_halfPixel = find("u_halfPixel");
    m_model = find("u_model");
    m_baseColor = find("u_baseColor");
    m_lights = find("u_lights");
    m_lightCount = find("u_lightCount");
    m_specularPower = find("u_specularPower");
    m_towardsLight = find("u_towardsLight");

    glUseProgram(m_program);
    glUniform1i(find("u_texture"), kTextureUnit);
    glUniform1i(find("u_ramp"), kRampUnit);
}

void ShaderProgram::Use(const DrawState& state, bool onWindow) const
{
    glUseProgram(m_program);
    DeviceMatrix transform = m_variant.transformed ? PixelsToClipSpace(state.viewport) : state.transform;
    float halfPixelY = 1.0f / static_cast<float>(state.viewport.height);
    if (onWindow) {
        // Negating the clip-space height, half-pixel offset included, mirrors the picture exactly.
        for (std::size_t row = 0; row < 4; ++row) {
            transform[row * 4 + 1] = -transform[row * 4 + 1];
        }
        halfPixelY = -halfPixelY;
    }
    SetMatrix(m_transform, transform);
    glUniform2f(m_halfPixel, 1.0f / static_cast<float>(state.viewport.width), halfPixelY);

    if (m_variant.lit) {
        const VertexLighting& lighting = *state.lighting;
        SetMatrix(m_model, lighting.worldView);
        glUniform4fv(m_baseColor, 1, lighting.baseColor.data());
        glUniform1f(m_specularPower, lighting.specularPower);
        glUniform1i(m_lightCount, lighting.lightCount);
        glUniform4fv(m_lights, VertexLighting::kMaxLights * kVectorsPerLight,
                     lighting.lights[0].ambient.data());
    } else if (m_variant.toon) {
        SetMatrix(m_model, state.toon->world);
        glUniform4fv(m_baseColor, 1, state.toon->color.data());
        glUniform4fv(m_towardsLight, 1, state.toon->towardsLight.data());
    }
}

} // namespace TF50

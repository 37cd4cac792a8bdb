#pragma once

#include "core/platform/drawstate.h"

#include <compare>
#include <epoxy/gl.h>
#include <string>

namespace TF50 {

/// From pixels of the whole target to the viewport's clip space.
DeviceMatrix PixelsToClipSpace(const DeviceRect& viewport);

/// What one build of the shaders does. Each holds only the code that its draws need, which matters where
/// OpenGL runs in software.
struct ShaderVariant {
    bool transformed = false;
    bool lit = false;
    bool toon = false;
    bool ramp = false;
    bool textured = false;
    bool textureAlpha = false;
    bool opaque = false;
    bool alphaTest = false;
    bool flat = false;

    static ShaderVariant For(const DrawState& state, VertexLayout layout);

    auto operator<=>(const ShaderVariant&) const = default;
};

/// One variant of the drawing shaders, compiled and linked.
class ShaderProgram {
public:
    enum Attribute : GLuint { kPosition, kColor, kUv, kNormal };
    enum TextureUnit : GLuint { kTextureUnit, kRampUnit };

    explicit ShaderProgram(const ShaderVariant& variant);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// The compiler's complaints; empty when the program can be used.
    const std::string& Error() const { return m_error; }

    /// Makes the program current and gives it the state's matrices and lights.
    /// With `onWindow`, for a target whose row 0 is at the bottom, as the window's is: the picture comes out
    /// mirrored top to bottom, as `Present` shows the screen.
    void Use(const DrawState& state, bool onWindow = false) const;

private:
    void Attach(GLenum stage, const std::string& source);
    void Link();
    void FindUniforms();

    ShaderVariant m_variant;
    GLuint m_program;
    std::string m_error;
    GLint m_transform = -1;
    GLint m_halfPixel = -1;
    GLint m_model = -1;
    GLint m_baseColor = -1;
    GLint m_lights = -1;
    GLint m_lightCount = -1;
    GLint m_specularPower = -1;
    GLint m_towardsLight = -1;
};

} // namespace TF50

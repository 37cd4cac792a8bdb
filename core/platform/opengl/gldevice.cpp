#include "core/platform/graphicsdevice.h"
#include "core/platform/opengl/gltexture.h"
#include "core/platform/opengl/shaderprogram.h"
#include "core/platform/opengl/vertexstream.h"

#include <array>
#include <map>
#include <span>
#include <tuple>
#include <utility>

namespace TF50 {

namespace {

constexpr int kOldestGlVersion = 33;

GLenum ToGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::SourceAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::InverseSourceAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::SourceColor:
        return GL_SRC_COLOR;
    case BlendFactor::InverseSourceColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::One:
        break;
    }
    return GL_ONE;
}

GLint ToGl(AddressMode mode)
{
    if (mode == AddressMode::Wrap) {
        return GL_REPEAT;
    }
    return mode == AddressMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

void Enable(GLenum capability, bool on)
{
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

bool IsEmpty(const DeviceRect& rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

/// The same area of a target of that height whose row 0 is at the bottom.
DeviceRect Mirrored(const DeviceRect& rect, int height)
{
    return {rect.x, height - rect.y - rect.height, rect.width, rect.height};
}

void ApplyArea(const DrawState& state, const TextureDescription& target, bool onWindow)
{
    const DeviceRect viewport = onWindow ? Mirrored(state.viewport, target.height) : state.viewport;
    const DeviceRect scissor = onWindow ? Mirrored(state.scissor, target.height) : state.scissor;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Enable(GL_SCISSOR_TEST, state.scissor != DeviceRect{0, 0, target.width, target.height});
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void ApplyBlending(const BlendState& blend)
{
    Enable(GL_BLEND, blend != BlendState{});
    glBlendFuncSeparate(ToGl(blend.color.source), ToGl(blend.color.destination), ToGl(blend.alpha.source),
                        ToGl(blend.alpha.destination));
}

void ApplyDepth(const DrawState& state)
{
    Enable(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void ApplyFaces(const DrawState& state, bool onWindow = false)
{
    // Row 0 is on top, so what winds clockwise on the screen is a front face to OpenGL; on the window,
    // whose row 0 is at the bottom, it is a back face.
    Enable(GL_CULL_FACE, state.cull == CullMode::Clockwise || state.cull == CullMode::CounterClockwise);
    glCullFace((state.cull == CullMode::Clockwise) != onWindow ? GL_FRONT : GL_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, state.wireframe ? GL_LINE : GL_FILL);
}

GLuint CreateSampler(const TextureBinding& binding, bool mipmaps)
{
    const bool point = binding.filter == TextureFilter::Point;
    const GLint plainFilter = point ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapFilter = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;

    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, plainFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? mipmapFilter : plainFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, ToGl(binding.addressU));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, ToGl(binding.addressV));
    return sampler;
}

struct ColorVertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};
static_assert(sizeof(ColorVertex) == VertexSize(VertexLayout::Color));

/// The corners of a strip that covers a window of that size with the whole of a texture. The window has its
/// row 0 at the bottom, so the texture is sampled upside down.
std::array<ColorVertex, 4> WindowCorners(int width, int height)
{
    constexpr std::uint32_t kWhite = 0xffffffff;
    // Pixels are centred on whole coordinates, so the edges of the window lie half a pixel out.
    const float left = -0.5f;
    const float top = -0.5f;
    const float right = static_cast<float>(width) - 0.5f;
    const float bottom = static_cast<float>(height) - 0.5f;
    return {{{left, top, 0, kWhite, 0, 1},
             {right, top, 0, kWhite, 1, 1},
             {left, bottom, 0, kWhite, 0, 0},
             {right, bottom, 0, kWhite, 1, 0}}};
}

/// The graphics device over OpenGL 3.3. Every draw sets all the states it depends on: draws are few, being
/// batches, and the driver drops the settings that change nothing.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    std::unique_ptr<DeviceTexture> CreateTexture(const TextureDescription& description) override;
    void UploadTexture(DeviceTexture& texture, const DeviceRect& area, const std::uint32_t* pixels,
                       int pitch) override;
    void ReadTexture(const DeviceTexture& texture, std::uint32_t* pixels, int pitch) override;
    void SetScreenSize(int width, int height) override;
    const DeviceTexture* Screen() const override { return m_screen.get(); }
    void SetTarget(DeviceTexture* target) override;
    bool TargetWindow(int windowWidth, int windowHeight) override;
    void ClearDepth(float depth) override;
    void Fill(const DeviceRect& area, const DeviceVector& color) override;
    void Draw(const DrawState& state, const Geometry& geometry) override;
    void PreparePresent() override;
    void Present(int windowWidth, int windowHeight, std::span<const DeviceRect> areas) override;
    std::string TakeError() override;

private:
    using SamplerKey = std::tuple<TextureFilter, AddressMode, AddressMode, bool>;

    /// Null for a texture left over from an earlier device, whose names mean nothing here.
    const GlTexture* Own(const DeviceTexture* texture) const;
    GlTexture* Own(DeviceTexture* texture) const;

    GlTexture* CurrentTarget() const { return m_target ? m_target : m_screen.get(); }
    std::unique_ptr<GlTexture> MakeTexture(const TextureDescription& description);
    const ShaderProgram& ProgramFor(const ShaderVariant& variant);
    /// Drawing the screen over a window of that size.
    DrawState PresentState(int windowWidth, int windowHeight) const;
    void Bind(GLuint unit, const TextureBinding& binding);
    void Fail(const std::string& message);
    bool CheckForErrors();

    std::shared_ptr<GlTextureBin> m_bin = std::make_shared<GlTextureBin>();
    std::unique_ptr<GlTexture> m_screen;
    GlTexture* m_target = nullptr;
    /// Whether draws go straight to the window, which then stands in for the screen.
    bool m_onWindow = false;
    VertexStream m_stream;
    std::map<ShaderVariant, ShaderProgram> m_programs;
    std::map<SamplerKey, GLuint> m_samplers;
    GLint m_maxTextureSize = 0;
    std::string m_error;
};

GlDevice::GlDevice()
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice()
{
    m_screen.reset();
    m_bin->Empty();
    for (const auto& [key, sampler] : m_samplers) {
        glDeleteSamplers(1, &sampler);
    }
}

const GlTexture* GlDevice::Own(const DeviceTexture* texture) const
{
    const auto* own = static_cast<const GlTexture*>(texture);
    return own && own->BelongsTo(*m_bin) ? own : nullptr;
}

GlTexture* GlDevice::Own(DeviceTexture* texture) const
{
    auto* own = static_cast<GlTexture*>(texture);
    return own && own->BelongsTo(*m_bin) ? own : nullptr;
}

std::unique_ptr<GlTexture> GlDevice::MakeTexture(const TextureDescription& description)
{
    const auto fits = [this](int side) { return side > 0 && side <= m_maxTextureSize; };
    if (!fits(description.width) || !fits(description.height)) {
        Fail("No texture can be " + std::to_string(description.width) + " by " +
             std::to_string(description.height));
        return nullptr;
    }
    m_bin->Empty();
    CheckForErrors();
    auto texture = std::make_unique<GlTexture>(description, m_bin);
    return CheckForErrors() ? nullptr : std::move(texture);
}

std::unique_ptr<DeviceTexture> GlDevice::CreateTexture(const TextureDescription& description)
{
    return MakeTexture(description);
}

void GlDevice::UploadTexture(DeviceTexture& texture, const DeviceRect& area, const std::uint32_t* pixels,
                             int pitch)
{
    if (GlTexture* own = Own(&texture)) {
        own->Upload(area, pixels, pitch);
    }
}

void GlDevice::ReadTexture(const DeviceTexture& texture, std::uint32_t* pixels, int pitch)
{
    if (const GlTexture* own = Own(&texture)) {
        own->Read(pixels, pitch);
    }
}

void GlDevice::SetScreenSize(int width, int height)
{
    if (!m_screen || m_screen->Description().width != width || m_screen->Description().height != height) {
        m_screen = MakeTexture({.width = width, .height = height, .hasAlpha = false, .renderTarget = true});
    }
}

void GlDevice::SetTarget(DeviceTexture* target)
{
    m_target = Own(target);
    if (std::exchange(m_onWindow, false)) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

bool GlDevice::TargetWindow(int windowWidth, int windowHeight)
{
    if (!m_screen || m_screen->Description().width != windowWidth ||
        m_screen->Description().height != windowHeight) {
        return false;
    }
    m_target = nullptr;
    m_onWindow = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The screen has no alpha, and a window that has one shows it opaque, as Present leaves it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    return true;
}

void GlDevice::ClearDepth(float depth)
{
    if (m_onWindow) {
        return;
    }
    if (GlTexture* target = CurrentTarget()) {
        target->ClearDepthLater(depth);
    }
}

void GlDevice::Fill(const DeviceRect& area, const DeviceVector& color)
{
    GlTexture* target = CurrentTarget();
    if (!target || IsEmpty(area)) {
        return;
    }
    const DeviceRect scissor = m_onWindow ? Mirrored(area, target->Description().height) : area;
    if (m_onWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        target->BindForDrawing(false);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glClearColor(color[0], color[1], color[2], color[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

const ShaderProgram& GlDevice::ProgramFor(const ShaderVariant& variant)
{
    const auto [entry, isNew] = m_programs.try_emplace(variant, variant);
    if (isNew) {
        Fail(entry->second.Error());
    }
    return entry->second;
}

void GlDevice::Bind(GLuint unit, const TextureBinding& binding)
{
    const GlTexture* texture = Own(binding.texture);
    if (!texture) {
        return;
    }
    const bool mipmaps = texture->Description().mipmaps;
    GLuint& sampler = m_samplers[{binding.filter, binding.addressU, binding.addressV, mipmaps}];
    if (sampler == 0) {
        sampler = CreateSampler(binding, mipmaps);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    texture->BindForSampling();
    glBindSampler(unit, sampler);
}

void GlDevice::Draw(const DrawState& state, const Geometry& geometry)
{
    GlTexture* target = CurrentTarget();
    if (!target || geometry.vertices.empty() || IsEmpty(state.viewport) || IsEmpty(state.scissor)) {
        return;
    }
    const ShaderProgram& program = ProgramFor(ShaderVariant::For(state, geometry.layout));
    if (!program.Error().empty()) {
        return;
    }

    if (state.toon) {
        Bind(ShaderProgram::kRampUnit, {.texture = state.toon->ramp, .filter = TextureFilter::Point});
    }
    Bind(ShaderProgram::kTextureUnit, state.texture);
    if (m_onWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        target->BindForDrawing(state.depthTest || state.depthWrite);
    }
    ApplyArea(state, target->Description(), m_onWindow);
    ApplyBlending(state.blend);
    ApplyDepth(state);
    ApplyFaces(state, m_onWindow);
    program.Use(state, m_onWindow);
    m_stream.Draw(geometry);
}

DrawState GlDevice::PresentState(int windowWidth, int windowHeight) const
{
    const DeviceRect window{0, 0, windowWidth, windowHeight};
    DrawState state;
    state.transform = PixelsToClipSpace(window);
    state.viewport = window;
    state.scissor = window;
    state.texture = {.texture = m_screen.get()};
    state.alphaSource = AlphaSource::One;
    return state;
}

void GlDevice::PreparePresent()
{
    if (m_screen) {
        ProgramFor(ShaderVariant::For(PresentState(1, 1), VertexLayout::Color));
    }
}

void GlDevice::Present(int windowWidth, int windowHeight, std::span<const DeviceRect> areas)
{
    m_bin->Empty();
    if (!m_screen || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    // A draw with the program that opaque pictures on the screen use, not a blit: where OpenGL runs in
    // software, a blit builds and compiles shaders of the driver's own at the first frame of every launch,
    // while this program is already built, and the driver keeps what it compiles of it from one launch to
    // the next.
    const TextureDescription& screen = m_screen->Description();
    const bool stretched = screen.width != windowWidth || screen.height != windowHeight;
    DrawState state = PresentState(windowWidth, windowHeight);
    state.texture.filter = stretched ? TextureFilter::Linear : TextureFilter::Point;
    const ShaderProgram& program = ProgramFor(ShaderVariant::For(state, VertexLayout::Color));
    if (!program.Error().empty()) {
        return;
    }

    Bind(ShaderProgram::kTextureUnit, state.texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    ApplyBlending(state.blend);
    ApplyDepth(state);
    ApplyFaces(state);
    program.Use(state);
    const std::array corners = WindowCorners(windowWidth, windowHeight);
    // The window has its row 0 at the bottom. Within each area, the pixels are those of the whole picture.
    for (const DeviceRect& area : areas) {
        Enable(GL_SCISSOR_TEST, area != DeviceRect{0, 0, windowWidth, windowHeight});
        glScissor(area.x, windowHeight - area.y - area.height, area.width, area.height);
        m_stream.Draw({.type = PrimitiveType::TriangleStrip,
                       .layout = VertexLayout::Color,
                       .vertices = std::as_bytes(std::span(corners))});
    }
    // The next frame draws into the screen, which must not stay bound for sampling meanwhile.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlDevice::Fail(const std::string& message)
{
    if (m_error.empty()) {
        m_error = message;
    }
}

bool GlDevice::CheckForErrors()
{
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        return false;
    }
    Fail(error == GL_OUT_OF_MEMORY ? "Out of video memory" : "OpenGL error " + std::to_string(error));
    return true;
}

std::string GlDevice::TakeError()
{
    CheckForErrors();
    return std::exchange(m_error, {});
}

} // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(std::string& error)
{
    if (epoxy_gl_version() < kOldestGlVersion || !epoxy_is_desktop_gl()) {
        error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    return std::make_unique<GlDevice>();
}

} // namespace TF50

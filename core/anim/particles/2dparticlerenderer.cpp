#include "core/anim/particles/2dparticlerenderer.h"

#include "core/anim/particles/particlecollection.h"
#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/textures/animatedtexture.h"

#include <array>
#include <ranges>

namespace TF50 {

namespace {

// Where the members lie in a particle.
constexpr size_t kPosition = 0;
constexpr size_t kUp = 2;
constexpr size_t kScale = 4;
constexpr size_t kColor = 5;
constexpr size_t kFrame = 9;

constexpr float kDefaults[] = {0, 0, 0, -1, 1, 1, 1, 1, 1, 0};

constexpr TVec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 1, 3, 2};
constexpr float kHalfPixel = 0.5f;

/// Collects quads and hands them to the renderer. It is of a fixed size that 16-bit indices can address, so
/// drawing never allocates, however many particles there are.
class QuadBatch {
public:
    /// One serves all effects, since they draw one after another.
    static QuadBatch& Shared()
    {
        static QuadBatch batch;
        return batch;
    }

    void BuildQuad(const float* particle, const TVec2& frameSize, const TVec3& origin, float alpha)
    {
        if (m_quadCount == kCapacity) {
            Flush();
        }
        const TVec2 centre{particle[kPosition] + origin.x, particle[kPosition + 1] + origin.y};
        const TVec2 up{particle[kUp], particle[kUp + 1]};
        const TVec2 across = TVec2{-up.y, up.x} * (frameSize.x * particle[kScale]);
        const TVec2 down = up * (-frameSize.y * particle[kScale]);

        const float* channels = particle + kColor;
        TColor32 color(TColor{channels[0], channels[1], channels[2], channels[3]});
        color.SetAlpha(Truncate<uint8_t>(alpha * color.GetAlpha()));

        T2dVertex* vertex = &m_vertices[m_quadCount++ * std::size(kCorners)];
        for (const TVec2& corner : kCorners) {
            const TVec2 position = centre + across * (corner.x - 0.5f) + down * (corner.y - 0.5f);
            *vertex++ = {{position.x, position.y, origin.z}, color, corner};
        }
    }

    void Flush()
    {
        if (m_quadCount > 0) {
            TRenderer::Instance().DrawIndexedVertices(
                PrimitiveType::TriangleList, std::span(m_vertices).first(m_quadCount * std::size(kCorners)),
                std::span(m_indices).first(m_quadCount * std::size(kQuadIndices)));
        }
        m_quadCount = 0;
    }

private:
    static constexpr size_t kCapacity = 1024;

    QuadBatch()
    {
        for (size_t index = 0; index < m_indices.size(); ++index) {
            const size_t firstVertex = index / std::size(kQuadIndices) * std::size(kCorners);
            m_indices[index] =
                static_cast<uint16_t>(firstVertex + kQuadIndices[index % std::size(kQuadIndices)]);
        }
    }

    std::array<T2dVertex, kCapacity * std::size(kCorners)> m_vertices;
    std::array<uint16_t, kCapacity * std::size(kQuadIndices)> m_indices;
    size_t m_quadCount = 0;
};

} // namespace

void T2dParticleRenderer::Draw(const TVec3& origin, float alpha, const TParticleCollection& particles)
{
    T2dEffect& effect = *TRenderer::Instance().Get2dEffect();
    effect.SetTexture(m_texture);
    effect.SetBlendMode(m_blendMode);

    const TVec3 shifted{origin.x - kHalfPixel, origin.y - kHalfPixel, origin.z};
    if (auto* animated = KindCast<TAnimatedTexture>(m_texture.get())) {
        DrawFrames(*animated, shifted, alpha, particles);
    } else {
        DrawStill(shifted, alpha, particles);
    }
    effect.SetBlendMode(BlendMode::Normal);
}

void T2dParticleRenderer::SetTexture(std::shared_ptr<TTexture> texture)
{
    m_texture = std::move(texture);
    if (m_texture) {
        MeasureTexture();
    }
}

void T2dParticleRenderer::SetOption(const TString& name, std::span<const float> values)
{
    if (name == "blendmode") {
        const auto mode = static_cast<BlendMode>(Truncate(values[0]));
        m_blendMode =
            mode >= BlendMode::Normal && mode <= BlendMode::AlphaAccumulate ? mode : BlendMode::Normal;
    }
}

std::span<const float> T2dParticleRenderer::GetDefaults() const
{
    return kDefaults;
}

const char* T2dParticleRenderer::GetMemberScript() const
{
    return "pPosition = Allocate(2);\n"
           "pUp = Allocate(2);\n"
           "pScale = Allocate(1);\n"
           "pColor = Allocate(4);\n"
           "pFrame = Allocate(1);\n";
}

void T2dParticleRenderer::DrawStill(const TVec3& origin, float alpha,
                                    const TParticleCollection& particles) const
{
    QuadBatch& batch = QuadBatch::Shared();
    for (const float* particle : particles.GetLive() | std::views::reverse) {
        batch.BuildQuad(particle, m_frameSize, origin, alpha);
    }
    batch.Flush();
}

void T2dParticleRenderer::DrawFrames(TAnimatedTexture& texture, const TVec3& origin, float alpha,
                                     const TParticleCollection& particles)
{
    constexpr float kFrameDepth = 1.0f;
    const int frameCount = texture.GetFrameCount();
    const TPoint firstOffset = texture.GetFrameOffset(0);
    const TRect firstRect = texture.GetFrameRect(0);
    const TVec2 firstSize = ToVec2({firstRect.Width(), firstRect.Height()});

    QuadBatch& batch = QuadBatch::Shared();
    int selectedFrame = TAnimatedTexture::kNoFrame;
    // Keeps each frame's registration point where the first frame has it.
    TVec2 shift;
    for (const float* particle : particles.GetLive() | std::views::reverse) {
        const int frame = Truncate(particle[kFrame]);
        if (frame < 0 || frame >= frameCount) {
            continue;
        }
        if (frame != selectedFrame) {
            batch.Flush();
            selectedFrame = frame;
            texture.SetFrame(frame);
            MeasureTexture();
            shift = ToVec2(firstOffset - texture.GetFrameOffset(frame)) + (m_frameSize - firstSize) * 0.5f;
        }
        const TVec2 scaled = shift * particle[kScale];
        batch.BuildQuad(particle, m_frameSize, {origin.x + scaled.x, origin.y + scaled.y, kFrameDepth},
                        alpha);
    }
    batch.Flush();
}

void T2dParticleRenderer::MeasureTexture()
{
    m_frameSize = ToVec2({m_texture->GetWidth(), m_texture->GetHeight()});
}

} // namespace TF50

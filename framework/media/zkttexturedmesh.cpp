#include "framework/media/zkttexturedmesh.h"

#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/binding.h"
#include "core/script/script.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/zktsprite.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ZKT::Core {
namespace {

constexpr int kMinVerticesPerSide = 2;
constexpr int kMaxVerticesPerSide = 256; // indices have 16 bits

constexpr const char* kScriptPrelude = R"(
    require("zkt/zktanimation")
    function showFrame()
        _ShowFrame()
        coroutine.yield()
    end
    function ZktAnimSpritePlay(name)
        _G[name]()
        zktAnimSignalDone()
    end
)";

/// Two triangles for each cell.
std::vector<uint16_t> MakeGridIndices(int columns, int rows)
{
    std::vector<uint16_t> indices;
    for (int row = 0; row < rows - 1; ++row) {
        for (int column = 0; column < columns - 1; ++column) {
            for (const int corner : {0, 1, columns + 1, columns + 1, columns, 0}) {
                indices.push_back(static_cast<uint16_t>(row * columns + column + corner));
            }
        }
    }
    return indices;
}

/// The first power of two that leaves a margin around the image, as far as a texture can be that large.
int PaddedSide(TPoint imageSize)
{
    const int wanted = std::clamp(std::max(imageSize.x, imageSize.y) + 1, 1, GetMaxTextureSize());
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
}

double RandomBetween(int low, int high)
{
    const double count = static_cast<double>(high) - low + 1;
    return low + std::trunc(TPlatform::Instance()->GetRandom().NextReal() * count);
}

} // namespace

std::shared_ptr<ZktTexturedMesh> ZktTexturedMesh::Create(std::shared_ptr<TTexture> texture, int columns,
                                                         int rows)
{
    auto mesh = std::make_shared<ZktTexturedMesh>(columns, rows);
    mesh->SetTexture(std::move(texture));
    return mesh;
}

ZktTexturedMesh::ZktTexturedMesh(int columns, int rows)
    : m_columns(std::clamp(columns, kMinVerticesPerSide, kMaxVerticesPerSide)),
      m_rows(std::clamp(rows, kMinVerticesPerSide, kMaxVerticesPerSide)),
      m_vertices(static_cast<size_t>(m_columns) * m_rows, Vertex{.color = TColor32(255, 255, 255)}),
      m_indices(MakeGridIndices(m_columns, m_rows))
{
}

ZktTexturedMesh::~ZktTexturedMesh() = default;

void ZktTexturedMesh::SetTexture(std::shared_ptr<TTexture> texture)
{
    if (!texture) {
        return;
    }
    m_frames = KindCast<TAnimatedTexture>(texture);
    m_source = std::move(texture);

    const TPoint size = GetImageSize();
    const int side = PaddedSide(size);
    m_offset = {(side - size.x) / 2, (side - size.y) / 2};
    m_target = TTexture::Create(side, side, true, TextureKind::RenderTarget);
    if (m_frames) {
        m_frames->SetFrame(0);
    }
    PaintTarget(m_offset);
    SetQuad(-ToVec2(m_offset), ToVec2(TPoint{side, side} - m_offset), {0, 0}, {1, 1});
}

void ZktTexturedMesh::SetTextureAsIs(std::shared_ptr<TTexture> texture)
{
    m_frames.reset();
    m_offset = {};
    m_source = texture;
    m_target = std::move(texture);
}

std::shared_ptr<TTexture> ZktTexturedMesh::GetCurrentImage() const
{
    return !m_frames || SelectFrame() ? m_source : nullptr;
}

void ZktTexturedMesh::SetQuad(TVec2 topLeft, TVec2 bottomRight, TVec2 uvTopLeft, TVec2 uvBottomRight)
{
    for (int row = 0; row < m_rows; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(m_rows - 1);
        for (int column = 0; column < m_columns; ++column) {
            const float across = static_cast<float>(column) / static_cast<float>(m_columns - 1);
            Vertex& vertex = GetVertex(column, row);
            vertex.position.x = std::lerp(topLeft.x, bottomRight.x, across);
            vertex.position.y = std::lerp(topLeft.y, bottomRight.y, down);
            vertex.uv.x = std::lerp(uvTopLeft.x, uvBottomRight.x, across);
            vertex.uv.y = std::lerp(uvTopLeft.y, uvBottomRight.y, down);
        }
    }
}

TPoint ZktTexturedMesh::FindNearestVertex(TPoint point) const
{
    const auto distance = [point](const Vertex& vertex) {
        return (TVec2{vertex.position.x, vertex.position.y} - ToVec2(point)).Length();
    };
    const auto index =
        static_cast<int>(std::ranges::min_element(m_vertices, {}, distance) - m_vertices.begin());
    return {index % m_columns, index / m_columns};
}

void ZktTexturedMesh::DrawAt(const TDrawInfo& info) const
{
    TRenderer& renderer = TRenderer::Instance();
    if (!m_target || !renderer.IsIn2d()) {
        return;
    }
    const TVec2 position = info.transform.GetTranslation();
    const float squeeze = AspectRatioAdjuster::Instance().GetScale();
    std::vector<Vertex> placed = m_vertices;
    for (Vertex& vertex : placed) {
        vertex.position.x = vertex.position.x * squeeze + position.x;
        vertex.position.y += position.y;
    }
    renderer.Get2dEffect()->SetTexture(m_target);
    renderer.DrawIndexedVertices(PrimitiveType::TriangleList, placed, m_indices);
}

void ZktTexturedMesh::Draw(const TDrawInfo&) const
{
    if (SelectFrame()) {
        DrawAt(TDrawInfo(ToVec2(GetFrameShift())));
    }
}

TRect ZktTexturedMesh::GetBounds(const TDrawInfo& info) const
{
    return SelectFrame() ? ZktSprite(m_source).GetBounds(PlaceFrame(info)) : TRect();
}

bool ZktTexturedMesh::HitTest(const TPoint& point, const TDrawInfo& info, int alphaThreshold) const
{
    if (alphaThreshold < 0) {
        return GetBounds(info).Contains(point);
    }
    return SelectFrame() && ZktSprite(m_source).HitTest(point, PlaceFrame(info), alphaThreshold);
}

void ZktTexturedMesh::PlayScript(const TString& functionName)
{
    if (!m_frames) {
        return;
    }
    m_done = false;
    m_script = TPlatform::Instance()->GetTaskList().Emplace<TScript>();
    m_script->SetClock(m_clock);
    m_script->SetPeriod(m_delayMs);
    BindScriptFunctions();
    m_script->RunChunk(kScriptPrelude, "mesh animation");
    m_script->RunChunk(m_frames->GetScript(), m_frames->GetName());
    const TLuaObjectWrapper arguments[] = {functionName};
    m_script->RunFunction(m_script->GetGlobalFunction("ZktAnimSpritePlay"), arguments);
}

void ZktTexturedMesh::StopScript()
{
    m_bindings.reset();
    m_script.Reset();
}

bool ZktTexturedMesh::IsScriptRunning() const
{
    return m_script && m_script->IsYielded() && !m_done;
}

void ZktTexturedMesh::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = std::move(clock);
    if (m_script) {
        m_script->SetClock(m_clock);
    }
}

void ZktTexturedMesh::SetDelay(int milliseconds)
{
    m_delayMs = static_cast<uint32_t>(std::max(milliseconds, 0));
    if (m_script) {
        m_script->SetPeriod(m_delayMs);
    }
}

void ZktTexturedMesh::ShowFrame()
{
    if (!m_frames || !m_target) {
        return;
    }
    m_target->Clear();
    if (!SelectFrame()) {
        return;
    }
    TPoint at = m_offset;
    if (m_useFrameOffsets) {
        at += m_frames->GetFrameOffset(0) - m_frames->GetFrameOffset(m_currentFrame - 1);
    }
    PaintTarget(at);
}

int ZktTexturedMesh::GetFrameCount() const
{
    return m_frames ? m_frames->GetFrameCount() : 0;
}

int ZktTexturedMesh::GetCurrentTextureFrame() const
{
    return m_frames ? m_frames->GetCurrentFrame() : 0;
}

/// The image is drawn rather than copied, which works for frames and for pieces of an atlas too.
void ZktTexturedMesh::PaintTarget(TPoint at)
{
    const auto image = m_frames ? m_frames->GetCurrentFrameTexture() : m_source;
    TRenderer& renderer = TRenderer::Instance();
    if (!image || !m_target || !renderer.BeginRenderTarget(m_target)) {
        return;
    }
    TDrawInfo info(ToVec2(at));
    info.Set(DrawFlag::FromOrigin);
    info.blendMode = BlendMode::Copy;
    Draw2dScope scope;
    image->Draw(info);
    scope.End();
    renderer.EndRenderTarget();
}

/// The size that holds any of the frames.
TPoint ZktTexturedMesh::GetImageSize() const
{
    if (!m_frames) {
        return {m_source->GetWidth(), m_source->GetHeight()};
    }
    TPoint size;
    for (int index = 0; index < m_frames->GetFrameCount(); ++index) {
        const TRect frame = m_frames->GetFrameRect(index);
        size = {std::max(size.x, frame.Width()), std::max(size.y, frame.Height())};
    }
    return size;
}

/// False when the current frame is none of the texture's.
bool ZktTexturedMesh::SelectFrame() const
{
    if (m_currentFrame < 1 || m_currentFrame > GetFrameCount()) {
        return false;
    }
    m_frames->SetFrame(m_currentFrame - 1);
    return true;
}

/// Where the current frame lies in the whole, untrimmed image.
TPoint ZktTexturedMesh::GetFrameShift() const
{
    return m_useFrameOffsets ? m_frames->GetRegistrationPoint() - m_frames->GetFrameOffset(m_currentFrame - 1)
                             : TPoint();
}

TDrawInfo ZktTexturedMesh::PlaceFrame(TDrawInfo info) const
{
    info.origin = info.Has(DrawFlag::FromOrigin) ? info.origin - ToVec2(GetFrameShift())
                                                 : ToVec2(m_frames->GetFrameOffset(m_currentFrame - 1));
    info.flags = DrawFlag::FromOrigin;
    return info;
}

void ZktTexturedMesh::BindScriptFunctions()
{
    m_bindings = std::make_unique<TScriptBindings>(*m_script.Get());
    m_bindings->Bind("delay", this, &ZktTexturedMesh::SetDelay);
    m_bindings->Bind("setCurrentFrame", this, &ZktTexturedMesh::SetCurrentFrame);
    m_bindings->Bind("_ShowFrame", this, &ZktTexturedMesh::ShowFrame);
    m_bindings->Bind("random", RandomBetween);
    for (const char* const name : {"die", "zktAnimSignalDone"}) {
        m_bindings->Bind(name, [this] { m_done = true; });
    }
    // A sprite's script may use these, but a mesh has no alpha.
    for (const char* const name : {"setAlpha", "fadein", "fadeout"}) {
        m_bindings->Bind(name, [] {});
    }
}

} // namespace ZKT::Core

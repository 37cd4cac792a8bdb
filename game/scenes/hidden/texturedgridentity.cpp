#include "game/scenes/hidden/texturedgridentity.h"

#include "core/render/textures/texture.h"
#include "framework/media/zkttexturedmesh.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

constexpr int kGridSize = 10;

/// A mesh over a copy of the image in the corner of a square texture; empty when there is nothing to show.
std::shared_ptr<Core::ZktTexturedMesh> CreateMesh(TTexture& image)
{
    const TPoint size{image.GetWidth(), image.GetHeight()};
    const int side = std::max(size.x, size.y);
    const auto square = size.x > 0 && size.y > 0 ? TTexture::Create(side, side, image.HasAlpha()) : nullptr;
    if (!square) {
        return nullptr;
    }
    image.CopyTo(0, 0, std::nullopt, square);

    auto mesh = Core::ZktTexturedMesh::Create(nullptr, kGridSize, kGridSize);
    mesh->SetTextureAsIs(square);
    mesh->SetQuad({}, ToVec2(size), {}, ToVec2(size) / static_cast<float>(side));
    return mesh;
}

} // namespace

TexturedGridEntity::TexturedGridEntity(const std::shared_ptr<TTexture>& image)
    : m_mesh(image ? CreateMesh(*image) : nullptr)
{
    if (m_mesh) {
        m_water = std::make_unique<Core::WaterAnimation>(m_mesh);
    }
}

void TexturedGridEntity::Update()
{
    if (m_water) {
        m_water->Update();
    }
}

void TexturedGridEntity::Draw(const TDrawInfo& parentInfo)
{
    if (m_mesh) {
        m_mesh->DrawAt(TDrawInfo::Concat(GetDrawInfo(), parentInfo));
    }
}

} // namespace ZKT::Nuvra

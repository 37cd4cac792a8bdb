#include "adventure/bitmapmesh.h"

#include "adventure/navigationgame.h"
#include "core/foundation/files/filesystem.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/zktsprite.h"
#include "framework/media/wateranimation.h"
#include "framework/media/zkttexturedmesh.h"

namespace ZKT::Core {
namespace {

constexpr int kDefaultVerticesPerSide = 6;

std::shared_ptr<TTexture> FindImage(const TString& name)
{
    if (FileExists(name + ".xml")) {
        return TAnimatedTexture::Get(name);
    }
    auto* const game = FreeNavigationLibrary::NavigationGame::Instance();
    return game ? game->GetTexture(name) : TTexture::Get(name);
}

WaterSettings ReadWaterSettings(const TLuaTable& table)
{
    const WaterSettings defaults;
    return {.displacementX = table.GetInt("displacementFactorInX", defaults.displacementX),
            .displacementY = table.GetInt("displacementFactorInY", defaults.displacementY),
            .delayMs = table.GetInt("delayTime", defaults.delayMs),
            .factor1 = table.GetInt("factor1", defaults.factor1),
            .factor2 = table.GetInt("factor2", defaults.factor2),
            .timeDependent = table.GetBool("timeDependent", defaults.timeDependent)};
}

} // namespace

BitmapMesh::BitmapMesh()
{
    GetDrawInfo().Set(DrawFlag::FromOrigin);
}

BitmapMesh::~BitmapMesh() = default;

void BitmapMesh::SetMeshTexture(std::shared_ptr<TTexture> texture, int columns, int rows)
{
    if (texture) {
        m_mesh = ZktTexturedMesh::Create(std::move(texture), columns, rows);
    }
}

void BitmapMesh::InitFromLua(const TWindowStyle& style)
{
    DisplayObject::InitFromLua(style);
    const TString imageName = style.GetString("image");
    const auto image = imageName.IsEmpty() ? nullptr : FindImage(imageName);
    if (!image) {
        return;
    }
    SetMeshTexture(image, style.GetInt("columns", kDefaultVerticesPerSide),
                   style.GetInt("rows", kDefaultVerticesPerSide));
    if (const auto water = style.GetTable("waterEffect")) {
        m_animator = std::make_unique<WaterAnimation>(m_mesh, ReadWaterSettings(*water));
    }
    m_mesh->PlayScript("DoAnim");
}

void BitmapMesh::Update()
{
    if (m_animator) {
        m_animator->Update();
    }
}

void BitmapMesh::Draw(const TDrawInfo& parentInfo)
{
    if (m_mesh && IsDrawn()) {
        m_mesh->DrawAt(TDrawInfo::Concat(GetDrawInfo(), parentInfo));
    }
}

TRect BitmapMesh::GetBounds(const TDrawInfo& parentInfo) const
{
    return ZktSprite(GetImage()).GetBounds(TDrawInfo::Concat(GetDrawInfo(), parentInfo));
}

bool BitmapMesh::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const
{
    if (alphaThreshold == kHitAnyPixel) {
        return GetBounds(parentInfo).Contains(point);
    }
    return ZktSprite(GetImage()).HitTest(point, TDrawInfo::Concat(GetDrawInfo(), parentInfo), alphaThreshold);
}

std::shared_ptr<TTexture> BitmapMesh::GetImage() const
{
    return m_mesh ? m_mesh->GetCurrentImage() : nullptr;
}

} // namespace ZKT::Core

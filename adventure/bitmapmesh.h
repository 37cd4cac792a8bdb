#pragma once

#include "framework/display/displayobject.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {

class ZktTexturedMesh;
class ZktTexturedMeshAnimator;

/// Shows an image from its top-left corner on a mesh, which a "waterEffect" can ripple. An animated image
/// plays the function "DoAnim" of its script. Scripts know it as "TexturedMesh".
class BitmapMesh : public DisplayObject {
    TF50_CLASS(BitmapMesh, DisplayObject);

public:
    BitmapMesh();
    ~BitmapMesh() override;

    /// Replaces the mesh, unless the texture is empty.
    void SetMeshTexture(std::shared_ptr<TTexture> texture, int columns, int rows);
    const std::shared_ptr<ZktTexturedMesh>& GetMesh() const { return m_mesh; }

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;

private:
    std::shared_ptr<TTexture> GetImage() const;

    std::shared_ptr<ZktTexturedMesh> m_mesh;
    std::unique_ptr<ZktTexturedMeshAnimator> m_animator;
};

} // namespace ZKT::Core

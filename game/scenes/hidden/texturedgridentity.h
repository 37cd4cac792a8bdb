#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/media/wateranimation.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Nuvra {

/// An image that ripples as if it lay under water. Its position is its top-left corner.
class TexturedGridEntity : public Core::DisplayObjectContainer {
    TF50_CLASS(TexturedGridEntity, DisplayObjectContainer);

public:
    /// Without an image, or with an empty one, nothing is drawn.
    explicit TexturedGridEntity(const std::shared_ptr<TTexture>& image);

    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;

private:
    std::shared_ptr<Core::ZktTexturedMesh> m_mesh;
    std::unique_ptr<Core::WaterAnimation> m_water;
};

} // namespace ZKT::Nuvra

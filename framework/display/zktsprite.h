#pragma once

#include "core/foundation/drawinfo.h"
#include "framework/object.h"

#include <memory>
#include <optional>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {

/// Draws, measures and hit-tests one still texture. The draw parameters it is given are already combined.
class ZktSprite : public std::enable_shared_from_this<ZktSprite> {
    TF50_ROOT_CLASS(ZktSprite);

public:
    static std::shared_ptr<ZktSprite> Create();
    explicit ZktSprite(std::shared_ptr<TTexture> texture = nullptr) : m_texture(std::move(texture)) {}
    virtual ~ZktSprite() = default;

    virtual void SetTexture(std::shared_ptr<TTexture> texture);
    const std::shared_ptr<TTexture>& GetTexture() const { return m_texture; }

    virtual void Draw(const TDrawInfo& info);
    virtual TRect GetBounds(const TDrawInfo& info) const;
    /// Whether the point lies on a pixel of at least that alpha. The pixel is read from memory.
    virtual bool HitTest(const TPoint& point, const TDrawInfo& info, int alphaThreshold) const;

protected:
    static TRect Measure(TTexture& texture, const TDrawInfo& info);
    /// The pixel of the texture that is drawn at the point, if any.
    static std::optional<TPoint> FindPixel(TTexture& texture, const TPoint& point, const TDrawInfo& info);

private:
    std::shared_ptr<TTexture> m_texture;
};

} // namespace ZKT::Core

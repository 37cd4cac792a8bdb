#pragma once

#include "core/foundation/classid.h"
#include "core/foundation/drawinfo.h"
#include "core/foundation/rect.h"

#include <memory>
#include <vector>

namespace TF50 {

class TTexture;

/// A node of a drawn tree: an image with draw parameters of its own, and children below and above it.
/// Sprites are held by std::shared_ptr, on the main thread.
///
/// A `depth` is how many levels of children take part: 0 for none, kAllLevels for the whole tree.
class TSprite : public std::enable_shared_from_this<TSprite> {
    TF50_ROOT_CLASS(TSprite);

public:
    static constexpr int kAllLevels = -1;
    /// The threshold with which HitTest looks at no pixel.
    static constexpr int kBoundsOnly = -1;

    /// Children with a negative z are drawn below their parent, the others above it.
    explicit TSprite(int32_t z = 0);
    virtual ~TSprite();

    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    /// Draws inside a 2D block of the renderer.
    virtual void Draw(const TDrawInfo& parentInfo = {}, int depth = kAllLevels);

    /// The rectangle on the screen, visible or not. Without any image it is one that every union replaces.
    virtual TRect GetBounds(const TDrawInfo& parentInfo = {}, int depth = kAllLevels);

    /// Whether what is drawn at the point has an alpha (0 to 255) of at least the threshold. This draws to a
    /// render target, so it cannot be called during a frame.
    bool HitTest(TPoint point, const TDrawInfo& parentInfo, int threshold, int depth = kAllLevels);

    const std::shared_ptr<TTexture>& GetImage() const { return m_image; }
    virtual void SetImage(std::shared_ptr<TTexture> image);

    TDrawInfo& GetDrawInfo() { return m_drawInfo; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    TSprite* GetParent() const { return m_parent; }
    const std::vector<std::shared_ptr<TSprite>>& GetChildren() const { return m_children; }
    /// Takes the child from its former parent and puts it after the children of the same z.
    void AddChild(std::shared_ptr<TSprite> child);
    /// False when it is not a child.
    bool RemoveChild(const std::shared_ptr<TSprite>& child);
    void ClearChildren();

protected:
    // Both get the sprite's parameters already combined with its parent's.
    virtual void DrawImage(const TDrawInfo& info);
    virtual TRect GetImageBounds(const TDrawInfo& info);

private:
    void SortChildren();
    bool IsPixelHit(TPoint point, const TDrawInfo& parentInfo, int threshold, int depth);

    TSprite* m_parent = nullptr;
    bool m_visible = true;
    const int32_t m_z;
    std::shared_ptr<TTexture> m_image;
    TDrawInfo m_drawInfo;
    std::vector<std::shared_ptr<TSprite>> m_children;
};

} // namespace TF50

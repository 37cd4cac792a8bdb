#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {
class Bitmap;
class Text;
} // namespace ZKT::Core

namespace ZKT::MathTriangleMG {

/// Shows the sum of one side of the triangle, and whether it is the one wanted. Scripts know it as
/// "CountMarker", with the pictures "normalTexture" and "correctTexture" and the children "markerImage" and
/// "markerText".
class CountMarker : public Core::DisplayObjectContainer {
    TF50_CLASS(CountMarker, DisplayObjectContainer);

public:
    int GetCount() const { return m_count; }
    void SetCount(int count);
    bool IsCorrect() const { return m_correct; }
    void SetCorrect(bool correct);

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Shows 0, and no match.
    void Reset() override;

private:
    int m_count = 0;
    bool m_correct = false;
    std::shared_ptr<TTexture> m_normalTexture;
    std::shared_ptr<TTexture> m_correctTexture;
    Core::ObjectRef<Core::Bitmap> m_image;
    Core::ObjectRef<Core::Text> m_text;
};

} // namespace ZKT::MathTriangleMG

#pragma once

#include "adventure/interactions/item.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

/// The magnifying glass. Its lens shows an enlarged part of a still picture of the scene.
class Lupa : public Item {
    TF50_CLASS(Lupa, Item);

public:
    static constexpr const char* kName = "mgnf_lens_1";
    static constexpr const char* kLensName = "magnifying_glass_effect";

    Lupa(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName);

    /// A new lens, to go into the hand beneath the picture of the glass.
    std::unique_ptr<Core::DisplayObjectContainer> CreateLens();
    void ForgetLens();

    /// The current level without the lens. Not for use within a frame.
    std::shared_ptr<TTexture> RenderLensTexture();
    /// These two do nothing without a lens. The position is the point of the screen at the lens's centre.
    void SetLensTexture(std::shared_ptr<TTexture> texture);
    void SetLensPosition(int x, int y);

private:
    TVec2 GetLensScaleOnScreen() const;

    Core::ObjectRef<Core::DisplayObjectContainer> m_lens;
    Core::ObjectRef<Core::Bitmap> m_lensBitmap;
    TPoint m_lensSize;
    TVec2 m_lensScale;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

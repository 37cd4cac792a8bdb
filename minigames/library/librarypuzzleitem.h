#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::LibraryPuzzle {

/// A book on the shelf, which stands in slot "actualId" and belongs in slot "orderId". Its first child, a
/// picture, shows "normalImage", or "glowImage" under the pointer, or "selectedImage" once it is chosen for a
/// trade. A book whose "swapeable" is false is clasped: it trades places only with a free book. Scripts know
/// it as "LibraryBook".
class LibraryPuzzleItem : public Core::DisplayObjectContainer {
    TF50_CLASS(LibraryPuzzleItem, DisplayObjectContainer);

public:
    int GetActualId() const { return m_actualId; }
    void SetActualId(int slot) { m_actualId = slot; }
    int GetOrderId() const { return m_orderId; }
    bool IsSwapeable() const { return m_swapeable; }
    bool IsSelected() const { return m_selected; }
    bool IsGlowing() const { return m_glow; }

    /// The picture changes at the next update, as with the other looks.
    void SetGlow(bool glow);
    void Select();
    /// Back to the normal look.
    void Deselect();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

private:
    void ShowImage(const TString& image);

    int m_actualId = 0;
    int m_orderId = 0;
    TString m_normalImage;
    TString m_glowImage;
    TString m_selectedImage;
    bool m_imageDirty = false;
    bool m_glow = false;
    bool m_selected = false;
    bool m_selectedImagePending = false;
    bool m_swapeable = true;
};

} // namespace ZKT::LibraryPuzzle

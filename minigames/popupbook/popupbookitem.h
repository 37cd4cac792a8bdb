#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::PopUpBook {

/// A thing on a page of the pop-up book. With an "animationName" a click unfolds it and the next folds it
/// back; with a "normalImage" and a "swapImage" a click turns its first child from one picture to the other;
/// otherwise it takes no clicks. Its first child is its own picture. Scripts know it as "PopUpBookItem".
class PopUpBookItem : public Core::DisplayObjectContainer {
    TF50_CLASS(PopUpBookItem, DisplayObjectContainer);

public:
    enum class Mode { Animated, Image, Inert };

    PopUpBookItem();
    ~PopUpBookItem() override;

    Mode GetMode() const { return m_mode; }
    bool IsPopped() const { return m_popped; }
    bool IsSwapped() const { return m_swapped; }
    /// Whether the pop or the return is still under way.
    bool IsMoving() const { return m_popping || m_returning; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;

private:
    /// Holds an animation's picture while it is no child of the item.
    struct Unfolding {
        std::unique_ptr<Core::Bitmap> spare;
        Core::ObjectRef<Core::Bitmap> shown;
    };

    void Pop();
    void Fold();
    void Swap();
    void Show(Unfolding& shown, Unfolding& hidden);
    static bool HasEnded(const Unfolding& animation);
    /// What the item moves by when it has unfolded.
    TVec2 GetShift() const;

    Mode m_mode = Mode::Inert;
    TString m_itemName;
    TString m_normalImage;
    TString m_swapImage;
    TVec2 m_offset;
    Unfolding m_pop;
    Unfolding m_return;
    bool m_popped = false;
    bool m_swapped = false;
    bool m_firstPop = true;
    bool m_popping = false;
    bool m_returning = false;
    bool m_shifted = false;
};

} // namespace ZKT::PopUpBook

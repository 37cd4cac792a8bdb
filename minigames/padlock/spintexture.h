#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Padlock {

/// A cube of the padlock, which turns by one face at each click. Its four children are the animated turns
/// away from faces 1 to 4, in that order; the last picture of each is the face it turns to.
class SpinTexture : public Core::DisplayObjectContainer {
    TF50_CLASS(SpinTexture, DisplayObjectContainer);

public:
    /// From 1 to 4.
    int GetShownFace() const { return m_shownFace; }
    void Turn();

    void PostChildrenInit(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;

private:
    int m_shownFace = 1;
};

} // namespace ZKT::Padlock

#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Nuvra::Maps {

/// A place on the map. If its "conditions" hold when it is built, a click travels to its "stage". Its child
/// "hintBox" shows in the screen's "UIContainer" while the pointer is over it.
class MapPlace : public Core::DisplayObjectContainer {
    TF50_CLASS(MapPlace, DisplayObjectContainer);

public:
    ~MapPlace() override;

    void PostChildrenInit(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

private:
    void BuildLook(const TWindowStyle& style);
    void AddMarker(std::shared_ptr<TTexture> marker, TVec2 position);
    bool IsHit(const TPoint& point) const;
    void ShowHintBox();
    void HideHintBox();

    bool m_unlocked = false;
    TString m_stageScript;
    Core::ObjectRef<Core::Bitmap> m_image;
    Core::ObjectRef<DisplayObject> m_hintBox;
    DisplayObjectContainer m_hintBoxShelf; // owns the box while it is not shown
};

} // namespace ZKT::Nuvra::Maps

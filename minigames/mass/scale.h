#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/navigation/objectmover.h"
#include "framework/objectref.h"

#include <optional>
#include <vector>

namespace ZKT::Core {
class Text;
}

namespace ZKT::Mass {

class Weight;

/// A scale of the scales game: a tray, its child "scale", spanning x from 0 to its width, on which weights
/// come to rest side by side. Each weight that lands adds its mass to the total, which the scale shows, and
/// sinks it while the other scales rise. Scripts know it as "MassScale".
class Scale : public Core::DisplayObjectContainer {
    TF50_CLASS(Scale, DisplayObjectContainer);

public:
    Scale();

    float GetTotal() const { return m_total; }
    int GetTrayWidth() const;
    Core::DisplayObject* GetTray() const { return m_tray.Get(); }
    bool IsResting() const { return m_mover.GetSpeed() <= 0; }

    /// Sets off down by the displacement of that amount of weight, or up when it is negative.
    void MoveBy(float amount);
    void Stop();
    /// Takes a weight that has landed on the tray.
    void AddWeight(Weight& weight);

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    void DropStartWeight();
    void StackWeight(Weight& weight);
    void SettleWeights(Weight& added);
    int GetTrayHeight() const;

    Core::ObjectMover m_mover;
    Core::ObjectRef<Core::Text> m_totalText;
    Core::ObjectRef<Core::DisplayObject> m_tray;
    std::vector<Core::ObjectRef<Weight>> m_weights; // right to left
    std::optional<TVec2> m_target;
    float m_total = 0;
    float m_commonSpeed = 0;
    float m_displacementFactor = 0;
    float m_offsetLength = 0;
    float m_pendingSink = 0;
};

} // namespace ZKT::Mass

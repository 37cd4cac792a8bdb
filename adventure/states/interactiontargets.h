#pragma once

#include "framework/display/displayobject.h"
#include "framework/objectref.h"

#include <optional>
#include <vector>

namespace TF50 {
class TRandom;
}

namespace ZKT::FreeNavigationLibrary::States {

/// A thing in the scene that items can be used on. It is made of the objects named key_1 to key_9.
struct InteractionTarget {
    TString key;
    Core::ObjectRef<Core::DisplayObject> primary; ///< The first, which takes the clicks.
    std::vector<Core::ObjectRef<Core::DisplayObject>> extras;
    TVec2 hintPosition; ///< Zero leaves it to the primary object's centre.

    /// Whether the primary object is in the scene and not itself hidden.
    bool IsShown() const;
    /// Where a hint points.
    TVec2 GetHintSpot() const;
};

/// The targets of a level that have yet to be used, in order of registration.
class InteractionTargets {
public:
    /// Files the object under its target. `hintPosition` counts for a primary object.
    void Add(Core::DisplayObject& object, TVec2 hintPosition);
    void Remove(const TString& key);

    const std::vector<InteractionTarget>& GetAll() const { return m_targets; }
    bool IsEmpty() const { return m_targets.empty(); }
    size_t GetCount() const { return m_targets.size(); }

    /// The first target that can be seen at that point of the stage, or null.
    const InteractionTarget* FindAt(const TPoint& point, int alphaThreshold) const;
    /// The hint spot of a shown target, drawn by lot; nothing when none is shown.
    std::optional<TVec2> PickHintSpot(TRandom& random) const;

private:
    std::vector<InteractionTarget> m_targets;
};

} // namespace ZKT::FreeNavigationLibrary::States

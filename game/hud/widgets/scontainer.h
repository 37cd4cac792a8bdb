#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <map>

namespace ZKT::Nuvra {

/// Shows its descendant "conditioned_elements" while all, or any, of its conditions have their wanted values.
class SContainer : public Core::DisplayObjectContainer {
    TF50_CLASS(SContainer, DisplayObjectContainer);

public:
    static constexpr const char* kConditionedElement = "conditioned_elements";

    /// Does nothing in a container without conditions.
    void CheckConditions();
    virtual void SetConditionedVisible(bool visible);
    /// Whether the scene is to check it again whenever the conditions may have changed.
    bool IsCallToAction() const { return m_addToCallToActionsList; }

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    std::map<TString, bool> m_conditions;
    Core::ObjectRef<Core::DisplayObject> m_conditionedElement;
    bool m_allRequired = true;
    bool m_addToCallToActionsList = true;
};

} // namespace ZKT::Nuvra

#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::Nuvra {

class ObjectiveListItemsList;

/// One character's bar: the portrait, its descendant "character", and a list of tasks that opens by itself.
/// It is named after the character, and starts hidden.
class ObjectivesList : public Core::DisplayObjectContainer {
    TF50_CLASS(ObjectivesList, DisplayObjectContainer);

public:
    ObjectivesList();

    /// Shows that character's portrait and tasks.
    void SetCharacter(const TString& name);
    /// Shows the tasks. The bar is then disabled until the manager has moved it to its place.
    void Open();
    ObjectiveListItemsList* GetItemsList() const;

    /// Where the manager is moving the bar.
    TVec2 GetTarget() const { return m_target; }
    void SetTarget(const TVec2& target) { m_target = target; }

    void Update() override;

private:
    TVec2 m_target;
};

} // namespace ZKT::Nuvra

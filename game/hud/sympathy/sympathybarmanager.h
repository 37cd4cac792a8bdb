#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "game/shell/userprogressrecord.h"

#include <optional>

namespace ZKT::Nuvra {

struct Character;
class ObjectivesList;

/// Raises the characters' sympathy as their tasks are done, and stacks their bars in the status bar. A level
/// is kept in the player's progress, as the value of a condition.
class SympathyBarManager : public Core::DisplayObjectContainer {
    TF50_CLASS(SympathyBarManager, DisplayObjectContainer);

public:
    /// With `advance` the character's level rises by one and the bar is shown. Without, the bar is shown
    /// unless the level is full.
    void ShowCharacter(const Character& character, bool advance);
    ObjectivesList* FindObjectivesList(const TString& name) const;
    /// Destroys the bars.
    void Clear();

    /// What "ForceShowSympathyBars" does: shows the bar of a character whom the player has met, or none.
    void ForceShowBars(bool show);
    /// What "ShowAllActiveSympathyBars" does: each character whom the player has met toggles the view.
    void ToggleActiveBars();

    /// Stacks the bars as they are.
    void LayoutBars();
    /// At the next update the bars are stacked as if closed, and then glide down past the open task lists.
    void RequestRelayout() { m_relayoutRequested = true; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    std::vector<ObjectivesList*> GetBars() const;
    ObjectivesList* CreateBar(const Character& character);
    static ConditionValue ReadLevel(const Character& character);
    void Advance(const Character& character, const ConditionValue& stored);
    void ShowAlone(const Character& character, bool show);
    void Relayout();
    void ScheduleStep();
    void StepBars();

    TVec2 m_offset;
    std::optional<uint32_t> m_nextStepTime;
    bool m_forcedView = false;
    bool m_relayoutRequested = false;
};

} // namespace ZKT::Nuvra

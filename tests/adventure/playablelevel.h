#pragma once

#include "adventure/states/interactivelevel.h"

namespace ZKT::Test {

/// An interactive level with the least that a game adds to make it playable. The children of its container
/// "Targets" are its targets; a click on a picture in the inventory takes the item or combines it with the
/// one held; a click on an object named after a tool, with "_button" added, takes that tool.
class PlayableLevel : public FreeNavigationLibrary::States::InteractiveLevel {
    TF50_CLASS(PlayableLevel, InteractiveLevel);

public:
    using InteractiveLevel::Update;

    /// The numbers of the actions that have run, each with its subject, since this was last called.
    std::string TakeTrace() { return std::exchange(m_trace, {}); }
    /// Puts an item or tool into the hand.
    void Take(const TString& name);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Draw() override;
    void OnChildScenesClosed() override;
    void RefreshLevelBindings() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;

private:
    /// The item or tool that a click there takes, or null.
    FreeNavigationLibrary::Interactions::Item* FindInHud(const TPoint& point) const;

    std::string m_trace;
    bool m_stale = true;
};

} // namespace ZKT::Test

#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <functional>
#include <map>
#include <string>

namespace ZKT::Core {

/// A container that writes down what it is told, as "name.event ", and then does what a test asks of it.
class Probe : public DisplayObjectContainer {
public:
    Probe(const char* name, std::string& log) : m_log(log) { SetName(name); }

    void On(const std::string& event, std::function<void()> reaction)
    {
        m_reactions[event] = std::move(reaction);
    }
    void ConsumeEvents() { m_consumes = true; }

    void Update() override
    {
        ChildIterator lifeline(*this);
        Hear("update");
        if (lifeline.IsContainerAlive()) {
            DisplayObjectContainer::Update();
        }
    }

    bool OnMouseDown(const TPoint&) override { return Hear("down"); }
    bool OnMouseUp(const TPoint&) override { return Hear("up"); }
    bool OnKeyUp(int) override { return Hear("key"); }
    void OnAddedToParent() override { Hear("added"); }
    void OnRemovedFromParent() override { Hear("removed"); }
    void OnAddedToStage(Stage&) override { Hear("staged"); }
    void OnRemovedFromStage(Stage&) override { Hear("unstaged"); }
    void OnFocusGained(InteractiveObject*) override { Hear("focused"); }
    void OnFocusLost(InteractiveObject*) override { Hear("unfocused"); }

private:
    bool Hear(const std::string& event)
    {
        // The reaction may destroy the probe.
        const bool consumes = m_consumes;
        m_log += GetName().Str() + "." + event + " ";
        if (const auto reaction = m_reactions[event]) {
            reaction();
        }
        return consumes;
    }

    std::string& m_log;
    std::map<std::string, std::function<void()>> m_reactions;
    bool m_consumes = false;
};

} // namespace ZKT::Core

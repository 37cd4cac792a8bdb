#pragma once

#include "adventure/transitionrecord.h"
#include "core/script/luatable.h"
#include "framework/objectref.h"

#include <optional>
#include <vector>

namespace ZKT::Core {
class DisplayObjectContainer;
class MovieClip;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

/// One page of a story screen: steps that each put pictures and texts into named containers of the screen. A
/// step gives way to the next when its entries with "waitAnimation" have played.
class StoryPage {
public:
    /// The containers are looked for under `root`, which must outlive the page.
    StoryPage(const TLuaTable& table, Core::DisplayObjectContainer& root);

    /// Starts the page from its first step.
    void Show();
    /// Called in every update while the page is shown.
    void AdvanceWhenDone();
    /// Destroys all that is in the containers that the page uses.
    void ClearContainers();

    const std::optional<FreeNavigationLibrary::TransitionPair>& GetTransition() const { return m_transition; }

private:
    struct Entry {
        TString container;
        TLuaTable table;
    };

    struct Step {
        std::vector<Entry> bitmaps;
        std::vector<Entry> texts;
    };

    static std::vector<Entry> ReadEntries(const TLuaTable& list);

    Core::DisplayObjectContainer* FindContainer(const Entry& entry) const;
    void ShowStep();
    void ShowBitmap(const TLuaTable& table, Core::DisplayObjectContainer& container);
    void ShowText(const TLuaTable& table, Core::DisplayObjectContainer& container);
    Core::MovieClip& AddClip(const TLuaTable& table, Core::DisplayObjectContainer& container);

    Core::DisplayObjectContainer& m_root;
    std::vector<Step> m_steps;
    size_t m_currentStep = 0;
    std::vector<Core::ObjectRef<Core::MovieClip>> m_waitedClips;
    std::optional<FreeNavigationLibrary::TransitionPair> m_transition;
};

} // namespace ZKT::Nuvra

#pragma once

#include "framework/object.h"

namespace ZKT::Core {
class DisplayObjectContainer;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

/// Watches one piece of the player's progress. Once its trigger holds, executing it plays an effect and
/// records the condition of its name. Items, tools and a scene's puzzles all derive from it.
class Interacion {
    ZKT_ROOT_CLASS(Interacion);

public:
    /// `fxName` is the global table of the effect, or empty. One whose condition holds starts out finished.
    Interacion(TString name, TString fxName);
    Interacion(const Interacion&) = delete;
    Interacion& operator=(const Interacion&) = delete;
    virtual ~Interacion() = default;

    const TString& GetName() const { return m_name; }
    const TString& GetFxName() const { return m_fxName; }

    /// Whether the trigger holds.
    virtual bool IsDone() const;
    /// Finishes the interaction if it is enabled and its trigger holds, with its effect in `fxParent` if
    /// there is one. Answers whether it is finished, now or since before.
    virtual bool Execute(Core::DisplayObjectContainer* fxParent = nullptr);
    /// `Execute` for one that is kept disabled until the player acts on it. It stays enabled if it finishes.
    bool TryExecute(Core::DisplayObjectContainer* fxParent = nullptr);
    /// What finishing changes in the game.
    virtual void OnDone();
    virtual void SetCondition();

    bool IsPending() const { return m_pending; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

protected:
    bool IsDue() const { return m_enabled && IsDone(); }
    void Finish(Core::DisplayObjectContainer* fxParent);
    /// Finishes without an effect or `OnDone`.
    void MarkFinished() { m_pending = false; }

private:
    TString m_name;
    TString m_fxName;
    bool m_pending;
    bool m_enabled = true;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

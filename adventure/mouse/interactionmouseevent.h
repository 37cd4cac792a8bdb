#pragma once

#include "core/foundation/rect.h"
#include "framework/object.h"

namespace ZKT::FreeNavigationLibrary::States {
class InteractiveLevel;
}

namespace ZKT::FreeNavigationLibrary::Interactions {

/// Decides what the mouse does in an interactive level. Each operation answers whether it consumed the event.
class InteractionMouseEvent {
    ZKT_ROOT_CLASS(InteractionMouseEvent);

public:
    virtual ~InteractionMouseEvent() = default;

    /// Binds the handler to its level. `table` is the level's "mouseEventsHandler", and may be empty.
    virtual void Configure(const TLuaTable& table, States::InteractiveLevel& level);
    /// `Configure` without a table. With `noItemMode` a click uses the bare hand on a target.
    void Setup(States::InteractiveLevel& level, bool noItemMode);

    virtual bool HandleClick(const TPoint& point) = 0;
    virtual bool Release(const TPoint& point) = 0;
    virtual bool OnMouseMove(const TPoint& point) = 0;

protected:
    /// Told the name of the check that has consumed a click.
    virtual void OnCheckHandled(const TString& checkName) = 0;

    /// Null until the handler is configured.
    States::InteractiveLevel* GetLevel() const { return m_level; }
    bool IsNoItemMode() const { return m_noItemMode; }

private:
    States::InteractiveLevel* m_level = nullptr;
    bool m_noItemMode = false;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

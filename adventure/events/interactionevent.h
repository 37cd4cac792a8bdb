#pragma once

#include "framework/object.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// A scripted reaction to something that the player did. This one, "NormalEvent" to scripts, only records
/// that it has fired, in the condition "_INTER_EVENT_@" followed by its name.
class InteractionEvent {
    ZKT_ROOT_CLASS(InteractionEvent);

public:
    virtual ~InteractionEvent() = default;

    /// Reads the table given to "RegisterEvent".
    virtual void Load(const TLuaTable& table);
    /// False for a once-only event that has fired, in this run of the game or an earlier one.
    virtual bool IsPending() const;
    virtual void Fire();

    const TString& GetName() const { return m_name; }

protected:
    bool IsOnceOnly() const { return m_once; }
    const TString& GetParameter() const { return m_parameter; }
    void MarkFired() const;

private:
    TString GetFiredCondition() const;

    TString m_name;
    TString m_parameter;
    bool m_once = false;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

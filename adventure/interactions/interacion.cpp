#include "adventure/interactions/interacion.h"

#include "adventure/conditions.h"
#include "adventure/effects/fx.h"
#include "adventure/states/interactivelevel.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

Interacion::Interacion(TString name, TString fxName)
    : m_name(std::move(name)), m_fxName(std::move(fxName)), m_pending(!ConditionHolds(m_name))
{
}

bool Interacion::IsDone() const
{
    return ConditionHolds(m_name);
}

bool Interacion::Execute(Core::DisplayObjectContainer* fxParent)
{
    if (m_pending && IsDue()) {
        Finish(fxParent);
    }
    return !m_pending;
}

bool Interacion::TryExecute(Core::DisplayObjectContainer* fxParent)
{
    m_enabled = true;
    m_enabled = Execute(fxParent);
    return m_enabled;
}

void Interacion::Finish(Core::DisplayObjectContainer* fxParent)
{
    MarkFinished();
    const auto* const level = States::InteractiveLevel::CurrentInteractive();
    if (fxParent && level) {
        if (auto effect = level->GetFx().CreateFromGlobal(m_fxName, /*startNow=*/true)) {
            fxParent->AddChild(std::move(effect));
        }
    }
    OnDone();
}

void Interacion::OnDone()
{
    SetCondition();
}

void Interacion::SetCondition()
{
    EnsureCondition(m_name);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions

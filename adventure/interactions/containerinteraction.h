#pragma once

#include "adventure/interactions/interacion.h"

#include <vector>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// An interaction whose trigger is that of all its children, which it does not own. Without any it never
/// holds.
class ContainerInteraction : public Interacion {
    TF50_CLASS(ContainerInteraction, Interacion);

public:
    ContainerInteraction(TString name, TString fxName, std::vector<Interacion*> children);

    bool IsDone() const override;

protected:
    const std::vector<Interacion*>& GetChildren() const { return m_children; }

private:
    std::vector<Interacion*> m_children;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions

#include "adventure/interactions/containerinteraction.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary::Interactions {

ContainerInteraction::ContainerInteraction(TString name, TString fxName, std::vector<Interacion*> children)
    : Interacion(std::move(name), std::move(fxName)), m_children(std::move(children))
{
}

bool ContainerInteraction::IsDone() const
{
    return !m_children.empty() && std::ranges::all_of(m_children, &Interacion::IsDone);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions

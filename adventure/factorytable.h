#pragma once

#include "core/foundation/tstring.h"

#include <map>
#include <memory>

namespace ZKT::FreeNavigationLibrary {

/// Creators of one family of objects, under the type names by which scripts ask for them.
template <class Base>
class FactoryTable {
public:
    using Creator = std::unique_ptr<Base> (*)();

    /// False, and nothing changes, when the name is empty or taken or the creator is null.
    bool Register(const TF50::TString& name, Creator creator)
    {
        return !name.IsEmpty() && creator && m_creators.emplace(name, creator).second;
    }

    /// Null for a name that is not registered.
    Creator Find(const TF50::TString& name) const
    {
        const auto found = m_creators.find(name);
        return found == m_creators.end() ? nullptr : found->second;
    }

private:
    std::map<TF50::TString, Creator> m_creators;
};

/// The creator of `T` for a table of its family `Base`.
template <class Base, class T>
std::unique_ptr<Base> CreateAs()
{
    return std::make_unique<T>();
}

} // namespace ZKT::FreeNavigationLibrary

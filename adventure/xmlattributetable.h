#pragma once

#include "framework/object.h"

#include <map>
#include <memory>
#include <vector>

namespace ZKT::FreeNavigationLibrary {

/// The attributes of one XML element. A missing one reads as an empty text, or as 0.
class XmlAttributes {
public:
    XmlAttributes() = default;
    explicit XmlAttributes(std::map<TString, TString> values) : m_values(std::move(values)) {}

    TString Get(const TString& name) const;
    float GetFloat(const TString& name) const { return Get(name).ToFloat(); }
    int GetInt(const TString& name) const { return Get(name).ToInt(); }

private:
    std::map<TString, TString> m_values;
};

/// An XML file that is a flat list: the attributes of its root and of each child element. A file that cannot
/// be read gives an empty table. A file is parsed only once, and copies of a table share its contents.
class XmlAttributeTable {
public:
    explicit XmlAttributeTable(const TString& fileName);

    const XmlAttributes& GetRoot() const;
    /// In document order.
    const std::vector<XmlAttributes>& GetElements() const;

private:
    struct Contents;

    static std::shared_ptr<const Contents> Load(const TString& fileName);

    std::shared_ptr<const Contents> m_contents;
};

} // namespace ZKT::FreeNavigationLibrary

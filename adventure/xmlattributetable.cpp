#include "adventure/xmlattributetable.h"

#include "core/foundation/files/file.h"
#include "core/foundation/files/xmldocument.h"

namespace ZKT::FreeNavigationLibrary {

namespace {

XmlAttributes ReadAttributes(const TiXmlElement& element)
{
    std::map<TString, TString> values;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        values[attribute->Name()] = attribute->Value();
    }
    return XmlAttributes(std::move(values));
}

} // namespace

TString XmlAttributes::Get(const TString& name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? TString() : found->second;
}

struct XmlAttributeTable::Contents {
    std::optional<std::string> source;
    XmlAttributes root;
    std::vector<XmlAttributes> elements;
};

XmlAttributeTable::XmlAttributeTable(const TString& fileName) : m_contents(Load(fileName)) {}

const XmlAttributes& XmlAttributeTable::GetRoot() const
{
    return m_contents->root;
}

const std::vector<XmlAttributes>& XmlAttributeTable::GetElements() const
{
    return m_contents->elements;
}

std::shared_ptr<const XmlAttributeTable::Contents> XmlAttributeTable::Load(const TString& fileName)
{
    // Every level reads the same item files. Comparing the bytes is cheap, and keeps the cache from going
    // stale.
    static std::map<TString, std::shared_ptr<const Contents>> cache;
    auto& cached = cache[fileName];
    auto source = ReadFileText(fileName);
    if (cached && cached->source == source) {
        return cached;
    }

    auto contents = std::make_shared<Contents>();
    contents->source = std::move(source);
    if (TiXmlDocument document; document.LoadFile(fileName)) {
        contents->root = ReadAttributes(*document.RootElement());
        for (const TiXmlElement* element : ChildElements(document.RootElement())) {
            contents->elements.push_back(ReadAttributes(*element));
        }
    }
    cached = std::move(contents);
    return cached;
}

} // namespace ZKT::FreeNavigationLibrary

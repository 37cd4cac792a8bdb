#include "core/foundation/files/xmldocument.h"

#include "core/foundation/files/compressedxml.h"
#include "core/foundation/files/file.h"
#include "core/foundation/log.h"

namespace TF50 {

TiXmlDocument::TiXmlDocument() : XMLDocument(true, tinyxml2::COLLAPSE_WHITESPACE) {}

bool TiXmlDocument::LoadFile(const TString& name)
{
    Clear();
    const auto bytes = ReadFileBytes(name);
    if (!bytes) {
        return false;
    }
    const auto text = ExpandXml(*bytes);
    if (!text) {
        Log("ERROR: The compressed XML file %s is damaged.", name);
        return false;
    }
    if (Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !RootElement()) {
        Log("ERROR: The XML file %s is damaged: %s", name, Error() ? ErrorStr() : "it has no element");
        Clear();
        return false;
    }
    return true;
}

bool TiXmlDocument::Print(TFile& file) const
{
    tinyxml2::XMLPrinter printer;
    XMLDocument::Print(&printer);
    const std::string_view text = printer.CStr();
    return file.Write(text.data(), text.size()) == text.size();
}

std::vector<const TiXmlElement*> ChildElements(const tinyxml2::XMLNode* parent, const char* name)
{
    std::vector<const TiXmlElement*> children;
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    for (; child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

} // namespace TF50

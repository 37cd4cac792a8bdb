#include "core/foundation/stringtable.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/log.h"

#include <array>

namespace TF50 {

namespace {

using Arguments = std::array<const TString*, 5>;

/// Spreadsheet programs write some names with a namespace prefix and some without.
bool IsNamed(const TiXmlElement& element, std::string_view name)
{
    const std::string_view full = element.Name();
    return full.substr(full.find(':') + 1) == name;
}

/// The text of a node, with that of any formatting elements inside it.
std::string InnerText(const tinyxml2::XMLNode& node)
{
    std::string text;
    for (const tinyxml2::XMLNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        text += child->ToText() ? child->Value() : InnerText(*child);
    }
    return text;
}

/// The text in a column of the row, counted from 1. Empty cells may be left out; the next one then has an
/// index.
std::string CellText(const TiXmlElement& row, int64_t wantedColumn)
{
    int64_t column = 0;
    for (const TiXmlElement* cell : ChildElements(&row)) {
        const int index = cell->IntAttribute("ss:Index");
        column = index > 0 ? index : column + 1;
        for (const TiXmlElement* content : ChildElements(cell)) {
            if (column == wantedColumn && IsNamed(*content, "Data")) {
                return InnerText(*content);
            }
        }
    }
    return {};
}

void ReadRows(const TiXmlElement& element, std::unordered_map<std::string, std::string>& texts)
{
    constexpr int kLabelColumn = 1;
    constexpr int kTextColumn = 2;

    if (!IsNamed(element, "Row")) {
        for (const TiXmlElement* child : ChildElements(&element)) {
            ReadRows(*child, texts);
        }
    } else if (const std::string label = CellText(element, kLabelColumn); !label.empty()) {
        texts[label] = CellText(element, kTextColumn);
    }
}

/// One pass, so that a "%1" inside an argument, such as a player's name, stays as it is.
std::string FillPlaceholders(std::string_view text, const Arguments& arguments)
{
    std::string filled;
    while (!text.empty()) {
        const int number = text.size() >= 2 && text[0] == '%' ? text[1] - '0' : 0;
        if (number >= 1 && number <= std::ssize(arguments)) {
            filled += arguments[number - 1]->View();
            text.remove_prefix(2);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace

void TStringTable::Load()
{
    m_texts.clear();
    AddFile("strings.xml");
    for (const std::string folder : {"common:", "user:"}) {
        for (const TString& file : ListFiles(folder)) {
            const TString name = file.ToLower();
            if (name.StartsWith(folder + "string") && name.EndsWith(".xml")) {
                AddFile(file);
            }
        }
    }
}

bool TStringTable::AddFile(const TString& fileName)
{
    TiXmlDocument document;
    if (!document.LoadFile(fileName)) {
        return false;
    }
    ReadRows(*document.RootElement(), m_texts);
    return true;
}

TString TStringTable::GetString(const TString& label, const TString& argument1, const TString& argument2,
                                const TString& argument3, const TString& argument4,
                                const TString& argument5) const
{
    const auto found = m_texts.find(label.Str());
    if (found == m_texts.end()) {
        Log(" ##### : Missing string for label '%s'", label);
        return kMissing;
    }
    return FillPlaceholders(found->second, {&argument1, &argument2, &argument3, &argument4, &argument5});
}

} // namespace TF50

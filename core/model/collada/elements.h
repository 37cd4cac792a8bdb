#pragma once

#include "core/foundation/files/xmldocument.h"
#include "core/foundation/mat4.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Reading single elements and the values in them. A null element has no children, attributes or text. The
/// views point into the XML document, which outlives the import.
namespace TF50::Collada {

using Element = TiXmlElement;

template <class Value>
using ById = std::map<std::string_view, Value>;

/// What a table holds under an id; a default value when it holds nothing.
template <class Value>
const Value& Lookup(const ById<Value>& table, std::string_view id)
{
    static const Value kNothing{};
    const auto found = table.find(id);
    return found != table.end() ? found->second : kNothing;
}

/// Follows the first child of each name in turn.
const Element* Child(const Element* parent, const char* name, auto... deeper)
{
    const Element* child = parent ? parent->FirstChildElement(name) : nullptr;
    if constexpr (sizeof...(deeper) > 0) {
        return Child(child, deeper...);
    } else {
        return child;
    }
}

/// The `name` children of all the `library` children.
std::vector<const Element*> LibraryItems(const Element& root, const char* library, const char* name);

/// The elements by their "id"; of several with one id, the first.
ById<const Element*> IndexById(std::span<const Element* const> elements);

/// The last "input" child of that semantic.
const Element* FindInput(const Element* parent, std::string_view semantic);

std::string_view Text(const Element* element);
std::string_view Attribute(const Element* element, const char* name);

/// Nothing when the attribute is absent or no number.
std::optional<int> IntAttribute(const Element* element, const char* name);
std::optional<float> FloatAttribute(const Element* element, const char* name);

/// The id that a reference such as "#hip" names.
std::string_view ReferencedId(std::string_view reference);

/// Any white space separates values. A word that is no number reads as 0.
std::vector<std::string_view> ParseNames(std::string_view text);
std::vector<int> ParseInts(std::string_view text);
std::vector<float> ParseFloats(std::string_view text);

inline constexpr size_t kMatrixSize = 16;

/// The matrix of values written row by row, with its translation scaled.
TMat4 MakeMatrix(std::span<const float, kMatrixSize> values, float unitScale);

/// The matrix in an element's text: the identity for no element, nothing for a text that is too short.
std::optional<TMat4> ParseMatrix(const Element* element, float unitScale);

} // namespace TF50::Collada

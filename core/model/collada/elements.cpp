#include "core/model/collada/elements.h"

#include "core/model/matrixcolumns.h"

#include <algorithm>
#include <charconv>

namespace TF50::Collada {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The number that the text begins with.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

template <class Convert>
auto ParseWords(std::string_view text, Convert convert)
{
    std::vector<decltype(convert(text))> values;
    for (size_t start = text.find_first_not_of(kWhiteSpace); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kWhiteSpace, start);
        values.push_back(convert(text.substr(start, end - start)));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return values;
}

} // namespace

std::vector<const Element*> LibraryItems(const Element& root, const char* library, const char* name)
{
    std::vector<const Element*> items;
    for (const Element* parent : ChildElements(&root, library)) {
        std::ranges::copy(ChildElements(parent, name), std::back_inserter(items));
    }
    return items;
}

ById<const Element*> IndexById(std::span<const Element* const> elements)
{
    ById<const Element*> index;
    for (const Element* element : elements) {
        if (const std::string_view id = Attribute(element, "id"); !id.empty()) {
            index.try_emplace(id, element);
        }
    }
    return index;
}

const Element* FindInput(const Element* parent, std::string_view semantic)
{
    const Element* input = parent ? parent->LastChildElement("input") : nullptr;
    while (input && Attribute(input, "semantic") != semantic) {
        input = input->PreviousSiblingElement("input");
    }
    return input;
}

std::string_view Text(const Element* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

std::string_view Attribute(const Element* element, const char* name)
{
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

std::optional<int> IntAttribute(const Element* element, const char* name)
{
    return ParseNumber<int>(Attribute(element, name));
}

std::optional<float> FloatAttribute(const Element* element, const char* name)
{
    return ParseNumber<float>(Attribute(element, name));
}

std::string_view ReferencedId(std::string_view reference)
{
    return reference.empty() ? reference : reference.substr(1);
}

std::vector<std::string_view> ParseNames(std::string_view text)
{
    return ParseWords(text, [](std::string_view word) { return word; });
}

std::vector<int> ParseInts(std::string_view text)
{
    return ParseWords(text, [](std::string_view word) { return ParseNumber<int>(word).value_or(0); });
}

std::vector<float> ParseFloats(std::string_view text)
{
    return ParseWords(text, [](std::string_view word) { return ParseNumber<float>(word).value_or(0); });
}

TMat4 MakeMatrix(std::span<const float, kMatrixSize> values, float unitScale)
{
    TMat4 matrix;
    for (size_t i = 0; i < kMatrixSize; ++i) {
        matrix.m[i / 4][i % 4] = values[i];
    }
    ScaleColumn(matrix, kTranslationColumn, unitScale);
    return matrix;
}

std::optional<TMat4> ParseMatrix(const Element* element, float unitScale)
{
    if (!element) {
        return TMat4{};
    }
    const std::vector<float> values = ParseFloats(Text(element));
    if (values.size() < kMatrixSize) {
        return std::nullopt;
    }
    return MakeMatrix(std::span(values).first<kMatrixSize>(), unitScale);
}

} // namespace TF50::Collada

#include "core/model/collada/sourcestore.h"

#include "core/model/collada/document.h"

namespace TF50::Collada {

void TColladaSourceStore::ReadSources(const Element* parent)
{
    for (const Element* source : ChildElements(parent, "source")) {
        ReadArray(Child(source, "float_array"), ParseFloats);
        ReadArray(Child(source, "int_array"), ParseInts);
        ReadArray(Child(source, "Name_array"), ParseNames);
        ReadArray(Child(source, "IDREF_array"), ParseNames);
        ReadAccessor(source);
    }
}

template <class Value>
void TColladaSourceStore::ReadArray(const Element* element, std::vector<Value> (*parse)(std::string_view))
{
    if (!element) {
        return;
    }
    const std::string_view id = Attribute(element, "id");
    if (const auto known = m_arrays.find(id); known != m_arrays.end()) {
        m_latestArray = known->second;
        return;
    }
    m_latestArray = FitToCount(element, parse(Text(element)));
    if (m_latestArray && !id.empty()) {
        m_arrays.emplace(id, *m_latestArray);
    }
}

template <class Value>
auto TColladaSourceStore::FitToCount(const Element* element, std::vector<Value> values)
    -> std::optional<Array>
{
    const int count = IntAttribute(element, "count").value_or(-1);
    if (count < 0) {
        return m_document.Skip(element, "it has no valid count");
    }
    // Lists of integers alone may stop early; zeros fill them up.
    const bool mayBeShort = std::is_same_v<Value, int> && !values.empty();
    if (std::ssize(values) < count && !mayBeShort) {
        return m_document.Skip(element, "it has fewer values than its count");
    }
    if (!m_document.Spend(element, count * uint64_t{sizeof(Value)})) {
        return std::nullopt;
    }
    values.resize(count);
    return std::make_shared<const std::vector<Value>>(std::move(values));
}

void TColladaSourceStore::ReadAccessor(const Element* source)
{
    const std::string_view sourceId = Attribute(source, "id");
    const Element* element = Child(source, "technique_common", "accessor");
    if (!element || m_accessors.contains(sourceId)) {
        return;
    }
    const std::optional<Array> array = FindArray(ReferencedId(Attribute(element, "source")), sourceId);
    const std::optional<AccessorLayout> layout = AccessorLayout::Read(element);
    if (!array || !layout) {
        m_document.Skip(element, array ? "its count, offset or stride is negative" : "its array is missing");
        return;
    }
    std::visit([&](const auto& values) { m_accessors.emplace(sourceId, TColladaAccessor(values, *layout)); },
               *array);
}

auto TColladaSourceStore::FindArray(std::string_view id, std::string_view sourceId) const
    -> std::optional<Array>
{
    if (const auto found = m_arrays.find(id); found != m_arrays.end()) {
        return found->second;
    }
    // Some exporters point the accessor at its source instead of at the array inside.
    return id == sourceId ? m_latestArray : std::nullopt;
}

} // namespace TF50::Collada

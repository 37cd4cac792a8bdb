#pragma once

#include "core/model/collada/accessor.h"

#include <variant>

namespace TF50::Collada {

class Document;

/// The arrays and accessors of the "source" elements read so far. Each is read once and shared by its id.
class TColladaSourceStore {
public:
    explicit TColladaSourceStore(Document& document) : m_document(document) {}

    /// Reads the "source" children of an element.
    void ReadSources(const Element* parent);

    /// The accessor that an "input" element names; null when there is none of that kind.
    const FloatAccessor* FindFloats(const Element* input) const { return Find<FloatAccessor>(input); }
    const NameAccessor* FindNames(const Element* input) const { return Find<NameAccessor>(input); }

private:
    template <class Value>
    using SharedArray = std::shared_ptr<const std::vector<Value>>;
    using Array = std::variant<SharedArray<float>, SharedArray<int>, SharedArray<std::string_view>>;
    using Accessor = std::variant<FloatAccessor, TColladaAccessor<int>, NameAccessor>;

    template <class Kind>
    const Kind* Find(const Element* input) const
    {
        const auto found =
            input ? m_accessors.find(ReferencedId(Attribute(input, "source"))) : m_accessors.end();
        return found != m_accessors.end() ? std::get_if<Kind>(&found->second) : nullptr;
    }

    template <class Value>
    void ReadArray(const Element* element, std::vector<Value> (*parse)(std::string_view));
    template <class Value>
    std::optional<Array> FitToCount(const Element* element, std::vector<Value> values);
    void ReadAccessor(const Element* source);
    std::optional<Array> FindArray(std::string_view id, std::string_view sourceId) const;

    Document& m_document;
    ById<Array> m_arrays;
    ById<Accessor> m_accessors;
    std::optional<Array> m_latestArray;
};

} // namespace TF50::Collada

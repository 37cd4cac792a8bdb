#pragma once

#include "core/model/collada/elements.h"

#include <array>
#include <cstdint>
#include <memory>

namespace TF50::Collada {

/// How many array elements a parameter of that type takes; 1 for a type that is no vector or matrix.
size_t GetColladaTypeSize(std::string_view type);

/// Where the rows of a table lie in a flat array.
struct AccessorLayout {
    size_t count = 0;
    size_t offset = 0;
    size_t stride = 1;
    /// For each component, its place within a row. Parameters without a name leave gaps.
    std::vector<size_t> columns;

    /// Nothing when one of the "accessor" element's numbers is negative.
    static std::optional<AccessorLayout> Read(const Element* accessor);
};

/// An array seen as a table with a row for each vertex, joint or key.
template <class Value>
class TColladaAccessor {
public:
    TColladaAccessor(std::shared_ptr<const std::vector<Value>> array, AccessorLayout layout)
        : m_array(std::move(array)), m_layout(std::move(layout))
    {
        if (m_layout.count == 0 || m_array->empty()) {
            m_layout.columns.clear();
        }
    }

    size_t GetCount() const { return m_layout.count; }
    size_t GetComponentCount() const { return m_layout.columns.size(); }

    /// The first components of a row, with default values for those that the table lacks. Nothing when the
    /// row lies outside the array.
    template <size_t Count>
    std::optional<std::array<Value, Count>> GetRow(int row) const
    {
        std::array<Value, Count> values{};
        for (size_t i = 0; i < Count && i < GetComponentCount(); ++i) {
            const uint64_t index =
                static_cast<uint64_t>(row) * m_layout.stride + m_layout.offset + m_layout.columns[i];
            if (row < 0 || index >= m_array->size()) {
                return std::nullopt;
            }
            values[i] = (*m_array)[index];
        }
        return values;
    }

    /// The first component of a row; nothing when the table has no such value.
    std::optional<Value> GetValue(int row) const
    {
        const auto values = GetRow<1>(row);
        return values && GetComponentCount() > 0 ? std::optional(values->front()) : std::nullopt;
    }

private:
    std::shared_ptr<const std::vector<Value>> m_array;
    AccessorLayout m_layout;
};

using FloatAccessor = TColladaAccessor<float>;
using NameAccessor = TColladaAccessor<std::string_view>;

/// A row as a matrix with its translation scaled; nothing when the table has no whole matrix there.
std::optional<TMat4> GetMatrix(const FloatAccessor& accessor, size_t row, float unitScale);

} // namespace TF50::Collada

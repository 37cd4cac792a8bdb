#include "core/model/collada/accessor.h"

#include <algorithm>

namespace TF50::Collada {

size_t GetColladaTypeSize(std::string_view type)
{
    static const ById<size_t> kSizes = {
        {"bool2", 2},     {"bool3", 3},    {"bool4", 4},     {"float2", 2},   {"float3", 3},
        {"float4", 4},    {"float7", 7},   {"float2x2", 4},  {"float2x3", 6}, {"float2x4", 8},
        {"float3x2", 6},  {"float3x3", 9}, {"float3x4", 12}, {"float4x2", 8}, {"float4x3", 12},
        {"float4x4", 16}, {"int2", 2},     {"int3", 3},      {"int4", 4},     {"int2x2", 4},
        {"int3x3", 9},    {"int4x4", 16},
    };
    const auto found = kSizes.find(TString(type).ToLower().View());
    return found != kSizes.end() ? found->second : 1;
}

std::optional<AccessorLayout> AccessorLayout::Read(const Element* accessor)
{
    const int count = IntAttribute(accessor, "count").value_or(0);
    const int offset = IntAttribute(accessor, "offset").value_or(0);
    const int stride = IntAttribute(accessor, "stride").value_or(0);
    if (count < 0 || offset < 0 || stride < 0) {
        return std::nullopt;
    }

    AccessorLayout layout;
    layout.count = count;
    layout.offset = offset;
    layout.stride = std::max(stride, 1);
    size_t column = 0;
    for (const Element* parameter : ChildElements(accessor, "param")) {
        const bool named = !Attribute(parameter, "name").empty();
        for (const size_t end = column + GetColladaTypeSize(Attribute(parameter, "type")); column < end;
             ++column) {
            if (named) {
                layout.columns.push_back(column);
            }
        }
    }
    return layout;
}

std::optional<TMat4> GetMatrix(const FloatAccessor& accessor, size_t row, float unitScale)
{
    if (row >= accessor.GetCount() || accessor.GetComponentCount() < kMatrixSize) {
        return std::nullopt;
    }
    const auto values = accessor.GetRow<kMatrixSize>(static_cast<int>(row));
    return values ? std::optional(MakeMatrix(*values, unitScale)) : std::nullopt;
}

} // namespace TF50::Collada

#pragma once

#include "core/foundation/vec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace TF50 {

/// What particle expressions compute with: one to four floats.
struct ParticleValue {
    static constexpr size_t kMaxWidth = 4;

    static constexpr ParticleValue Scalar(float value) { return {{value}, 1}; }

    float operator[](size_t index) const { return components[index]; }
    float& operator[](size_t index) { return components[index]; }

    /// Those beyond the width mean nothing.
    std::array<float, kMaxWidth> components{};
    uint32_t width = 0;
};

/// Where the nodes of a particle program find their operands and leave their results.
class ParticleValueStack {
public:
    static constexpr size_t kCapacity = 255;

    void Clear() { m_top = 0; }

    /// Takes the topmost entries off as the operands of the next node. False when there are too few.
    bool SetArgs(size_t count)
    {
        if (count > m_top) {
            return false;
        }
        m_top -= count;
        m_operandCount = count;
        return true;
    }

    /// Good until the node pushes, since its result takes their place.
    std::span<const ParticleValue> GetOperands() const { return {m_entries.data() + m_top, m_operandCount}; }

    /// False when the stack is full.
    bool Push(const ParticleValue& value)
    {
        if (m_top == kCapacity) {
            return false;
        }
        m_entries[m_top++] = value;
        return true;
    }

    bool PushScalar(float value) { return Push(ParticleValue::Scalar(value)); }
    bool PushVec2(const TVec2& value) { return Push({{value.x, value.y}, 2}); }

private:
    std::array<ParticleValue, kCapacity> m_entries;
    size_t m_top = 0;
    size_t m_operandCount = 0;
};

} // namespace TF50

#include "core/anim/particles/particlenodes.h"

#include "core/foundation/color.h"
#include "core/foundation/log.h"
#include "core/foundation/numeric.h"
#include "core/foundation/random.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace TF50 {

namespace {

using Operands = std::span<const ParticleValue>;

constexpr const char* kReportSource = "..\\core\\luaparticlesystem";
constexpr float kMillisecondsPerSecond = 1000.0f;

/// Works on all four components whatever the width, which is quicker than counting them.
template <class Function>
ParticleValue Combine(const ParticleValue& a, const ParticleValue& b, Function function)
{
    return {{function(a[0], b[0]), function(a[1], b[1]), function(a[2], b[2]), function(a[3], b[3])},
            a.width};
}

template <class Function>
ParticleValue Map(const ParticleValue& a, Function function)
{
    return {{function(a[0]), function(a[1]), function(a[2]), function(a[3])}, a.width};
}

ParticleValue Interpolate(const ParticleValue& from, const ParticleValue& to, float fraction)
{
    return Combine(from, to, [fraction](float a, float b) { return a + fraction * (b - a); });
}

bool AllScalar(Operands operands)
{
    return std::ranges::all_of(operands, [](const ParticleValue& value) { return value.width == 1; });
}

bool IsIndexOf(int64_t index, size_t size)
{
    return index >= 0 && static_cast<size_t>(index) < size;
}

/// Scripts count components from 1.
int64_t ToComponentIndex(const ParticleValue& position)
{
    return int64_t{Truncate(position[0])} - 1;
}

TParticleFunction* FindValueNode(const ParticleContext& context, int offset)
{
    const int64_t position = -int64_t{offset} - 1;
    return IsIndexOf(position, context.valueNodes.size()) ? context.valueNodes[position] : nullptr;
}

// The operations. Each is called with a number of operands that its row in the tables below allows.

template <class Function>
bool Componentwise(Operands in, ParticleContext&, ParticleValueStack& out)
{
    return in[0].width == in[1].width && out.Push(Combine(in[0], in[1], Function()));
}

template <class Function>
bool ByScalar(Operands in, ParticleContext&, ParticleValueStack& out)
{
    const float scalar = in[1][0];
    return in[1].width == 1 && out.Push(Map(in[0], [scalar](float a) { return Function()(a, scalar); }));
}

template <class Function>
bool Compare(Operands in, ParticleContext&, ParticleValueStack& out)
{
    return AllScalar(in) && out.PushScalar(Function()(in[0][0], in[1][0]) ? 1.0f : 0.0f);
}

bool Negate(Operands in, ParticleContext&, ParticleValueStack& out)
{
    return out.Push(Map(in[0], std::negate()));
}

bool TimeScale(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    const auto time = static_cast<float>(context.time);
    return out.Push(Map(in[0], [time](float a) { return a * time / kMillisecondsPerSecond; }));
}

bool Age(Operands, ParticleContext& context, ParticleValueStack& out)
{
    return out.PushScalar(static_cast<float>(context.time));
}

bool Expire(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    if (!AllScalar(in)) {
        return false;
    }
    const bool expired = in[0][0] != 0.0f;
    context.alive = context.alive && !expired;
    return out.PushScalar(expired ? 1.0f : 0.0f);
}

/// As many floats as there are operands, taken from the operands laid end to end.
bool Gather(Operands in, ParticleContext&, ParticleValueStack& out)
{
    ParticleValue result;
    for (const ParticleValue& operand : in) {
        for (size_t index = 0; index < operand.width && result.width < in.size(); ++index) {
            result[result.width++] = operand[index];
        }
    }
    return out.Push(result);
}

bool DistanceBetween(Operands in, ParticleContext&, ParticleValueStack& out)
{
    const ParticleValue difference = Combine(in[0], in[1], std::minus());
    float sum = 0.0f;
    for (size_t index = 0; index < difference.width; ++index) {
        sum += difference[index] * difference[index];
    }
    return in[0].width == in[1].width && out.PushScalar(std::sqrt(sum));
}

bool Hsl(Operands in, ParticleContext&, ParticleValueStack& out)
{
    if (in.size() != 1) {
        TFailure::Report(
            TString::Format("fHsl: Wrong number of parameters. Expecting 1, found %d", in.size()), __LINE__,
            kReportSource);
        return false;
    }
    if (in[0].width != 4) {
        TFailure::Report("fHsl: Parameter not a Color() value", __LINE__, kReportSource);
        return false;
    }
    const TColor color = HslToRgb(in[0][0], in[0][1], in[0][2], in[0][3]);
    return out.Push({{color.r, color.g, color.b, color.a}, 4});
}

bool WithAlpha(Operands in, ParticleContext&, ParticleValueStack& out)
{
    return in[0].width >= 3 && out.Push({{in[0][0], in[0][1], in[0][2], in[1][0]}, 4});
}

bool Range(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    if (in[0].width != in[1].width) {
        return false;
    }
    ParticleValue result = in[0];
    for (size_t index = 0; index < result.width; ++index) {
        result[index] += NextParticleFloat(context.random) * (in[1][index] - result[index]);
    }
    return out.Push(result);
}

bool Pick(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    return out.Push(in[RandomRange(context.random, 0, static_cast<int>(in.size()) - 1)]);
}

bool Select(Operands in, ParticleContext&, ParticleValueStack& out)
{
    const Operands choices = in.subspan(1);
    const int choice = Truncate(in[0][0]);
    return IsIndexOf(choice, choices.size()) && out.Push(choices[choice]);
}

/// The operands are a time, a first value, and then a duration and a value for each further stretch.
bool Fade(Operands in, ParticleContext&, ParticleValueStack& out)
{
    float time = std::max(in[0][0], 0.0f);
    size_t position = 1;
    for (; position + 1 < in.size(); position += 2) {
        const float duration = in[position + 1][0];
        if (time < duration) {
            break;
        }
        time -= duration;
    }
    if (position >= in.size() || in[position].width != in[1].width) {
        return false;
    }
    if (position + 2 >= in.size()) {
        return out.Push(in[position]);
    }
    return in[position + 2].width == in[1].width &&
           out.Push(Interpolate(in[position], in[position + 2], time / in[position + 1][0]));
}

/// A point in a random direction, around the second operand if there is one.
bool Radius(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    const bool hasCentre = in.size() == 2;
    if (in[0].width != 1 || (hasCentre && in[1].width != 2)) {
        return false;
    }
    const TVec2 centre = hasCentre ? TVec2{in[1][0], in[1][1]} : TVec2{};
    const float angle = NextParticleFloat(context.random) * 2.0f * kPi;
    return out.PushVec2(centre + TVec2{std::cos(angle), std::sin(angle)} * in[0][0]);
}

bool Rotation(Operands in, ParticleContext&, ParticleValueStack& out)
{
    return AllScalar(in) && out.PushVec2({std::cos(in[0][0]), std::sin(in[0][0])});
}

bool IndexValue(Operands in, ParticleContext&, ParticleValueStack& out)
{
    const int64_t index = ToComponentIndex(in[1]);
    return IsIndexOf(index, in[0].width) && out.PushScalar(in[0][index]);
}

bool IndexValueNode(TParticleFunction& node, int64_t index, ParticleContext& context, ParticleValueStack& out)
{
    if (!IsIndexOf(index, std::min<size_t>(node.GetResultWidth({}), ParticleValue::kMaxWidth))) {
        TFailure::Report(
            TString::Format("Out of range parameter index [%d] when indexing %s", index + 1, node.GetName()),
            __LINE__, kReportSource);
        return false;
    }
    const bool evaluated = out.SetArgs(0) && node.Evaluate(context, out) && out.SetArgs(1);
    return out.PushScalar(evaluated ? out.GetOperands()[0][index] : 0.0f);
}

/// The bound is the whole particle: an index beyond a member reads the next one.
bool IndexMember(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    if (!AllScalar(in)) {
        return false;
    }
    const int offset = Truncate(in[0][0]);
    const int64_t index = ToComponentIndex(in[1]);
    if (offset < 0) {
        TParticleFunction* node = FindValueNode(context, offset);
        return node && IndexValueNode(*node, index, context, out);
    }
    if (!IsIndexOf(offset + index, context.data.size())) {
        TFailure::Report(TString::Format("Out of range parameter index [%d]", index + 1), __LINE__,
                         kReportSource);
        return false;
    }
    return out.PushScalar(context.data[offset + index]);
}

bool StoreComponent(Operands in, ParticleContext& context, ParticleValueStack& out)
{
    const int offset = Truncate(in[0][0]);
    const int64_t index = offset + ToComponentIndex(in[1]);
    if (!AllScalar(in) || offset < 0 || !IsIndexOf(index, context.data.size())) {
        return false;
    }
    context.data[index] = in[2][0];
    return out.Push(in[2]);
}

bool Assign(Operands in, ParticleContext& context, ParticleValueStack&)
{
    const ParticleValue& value = in[0];
    const int offset = Truncate(in[1][0]);
    if (offset < 0 || static_cast<size_t>(offset) + value.width > context.data.size()) {
        return false;
    }
    for (size_t index = 0; index < ParticleValue::kMaxWidth && index < value.width; ++index) {
        context.data[offset + index] = value[index];
    }
    return true;
}

bool Debug(Operands in, ParticleContext&, ParticleValueStack&)
{
    TString text;
    for (const ParticleValue& value : in) {
        text += "(";
        for (size_t index = 0; index < value.width; ++index) {
            text += TString::Format(index == 0 ? "%f" : ",%f", value[index]);
        }
        text += ") ";
    }
    TFailure::ReportMessage(TString::Format("Particle Values: %s", text));
    return true;
}

/// Steps from one value towards another in n evaluations, over and over. The count belongs to the node, so
/// successive particles get successive values.
template <bool ReachesEnd>
class Cycle {
public:
    bool operator()(Operands in, ParticleContext&, ParticleValueStack& out)
    {
        if (in[0].width != in[1].width) {
            return false;
        }
        const float length = in[2][0];
        const float steps = ReachesEnd ? length - 1.0f : length;
        const float fraction = steps != 0.0f ? static_cast<float>(m_step) / steps : 0.0f;
        m_step = static_cast<float>(m_step + 1) >= length ? 0 : m_step + 1;
        return out.Push(Interpolate(in[0], in[1], fraction));
    }

private:
    uint32_t m_step = 0;
};

/// A result's width: the enumerator's value, or that of an operand.
enum class Width : uint8_t { None = 0, One = 1, Two = 2, Four = 4, OfFirst, OfSecond, OperandCount };

constexpr size_t kAny = ParticleValueStack::kCapacity;

struct Shape {
    const char* className;
    size_t minOperands;
    size_t maxOperands;
    Width width;
};

/// Every built-in node. It is a template so that the operation is inlined into the one virtual call.
template <class Operation>
class TOperationNode final : public TParticleFunction {
public:
    TOperationNode(const Shape& shape, Operation operation) : m_shape(shape), m_operation(operation) {}

    const char* GetClassName() const override { return m_shape.className; }

    uint8_t GetResultWidth(std::span<const uint8_t> widths) const override
    {
        switch (m_shape.width) {
        case Width::OfFirst:
            return widths.empty() ? 0 : widths[0];
        case Width::OfSecond:
            return widths.size() < 2 ? 0 : widths[1];
        case Width::OperandCount:
            return static_cast<uint8_t>(widths.size());
        default:
            return static_cast<uint8_t>(m_shape.width);
        }
    }

    bool Evaluate(ParticleContext& context, ParticleValueStack& stack) override
    {
        const Operands operands = stack.GetOperands();
        return operands.size() >= m_shape.minOperands && operands.size() <= m_shape.maxOperands &&
               m_operation(operands, context, stack);
    }

private:
    Shape m_shape;
    Operation m_operation;
};

template <class Operation>
TParticleFunction::Creator Node(Operation operation, const Shape& shape)
{
    return [=] { return std::make_unique<TOperationNode<Operation>>(shape, operation); };
}

template <auto Function>
TParticleFunction::Creator Node(const Shape& shape)
{
    return Node([](Operands in, ParticleContext& context,
                   ParticleValueStack& out) { return Function(in, context, out); },
                shape);
}

class FPush final : public TParticleFunction {
public:
    explicit FPush(const ParticleValue& value) : m_value(value) {}

    const char* GetClassName() const override { return "FPush"; }
    uint8_t GetResultWidth(std::span<const uint8_t>) const override
    {
        return static_cast<uint8_t>(m_value.width);
    }
    bool Evaluate(ParticleContext&, ParticleValueStack& stack) override { return stack.Push(m_value); }

private:
    ParticleValue m_value;
};

class FGetParticleParam final : public TParticleFunction {
public:
    explicit FGetParticleParam(ParticleMember member) : m_member(member) {}

    const char* GetClassName() const override { return "FGetParticleParam"; }
    uint8_t GetResultWidth(std::span<const uint8_t>) const override { return m_member.width; }

    bool Evaluate(ParticleContext& context, ParticleValueStack& stack) override
    {
        if (m_member.offset < 0) {
            TParticleFunction* node = FindValueNode(context, m_member.offset);
            return node && node->Evaluate(context, stack);
        }
        if (static_cast<size_t>(m_member.offset) + m_member.width > context.data.size()) {
            return false;
        }
        const auto floats = context.data.subspan(m_member.offset, m_member.width);
        const auto at = [floats](size_t index) { return index < floats.size() ? floats[index] : 0.0f; };
        return stack.Push({{at(0), at(1), at(2), at(3)}, m_member.width});
    }

private:
    ParticleMember m_member;
};

} // namespace

const std::vector<ParticleNodeType>& GetParticleOperators()
{
    static const std::vector<ParticleNodeType> types = {
        {"assign", Node<Assign>({"FAssign", 3, 3, Width::None})},
        {"lt", Node<Compare<std::less<>>>({"FLt", 2, 2, Width::One})},
        {"le", Node<Compare<std::less_equal<>>>({"FLe", 2, 2, Width::One})},
        {"add", Node<Componentwise<std::plus<>>>({"FAdd", 2, 2, Width::OfFirst})},
        {"unm", Node<Negate>({"FUnm", 1, 1, Width::OfFirst})},
        {"mul", Node<ByScalar<std::multiplies<>>>({"FMul", 2, 2, Width::OfFirst})},
        {"div", Node<ByScalar<std::divides<>>>({"FDiv", 2, 2, Width::OfFirst})},
        {"sub", Node<Componentwise<std::minus<>>>({"FSub", 2, 2, Width::OfFirst})},
        {"index", Node<IndexMember>({"FIndex", 2, 2, Width::One})},
        {"vindex", Node<IndexValue>({"FVIndex", 2, 2, Width::One})},
        {"newindex", Node<StoreComponent>({"FNewIndex", 3, 3, Width::One})},
    };
    return types;
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns the creators' storage

const std::vector<ParticleNodeType>& GetParticleFunctions()
{
    static const std::vector<ParticleNodeType> types = {
        {"fTimeScale", Node<TimeScale>({"FTimeScale", 1, 1, Width::OfFirst})},
        {"fAge", Node<Age>({"FAge", 0, 0, Width::One})},
        {"fPick", Node<Pick>({"FPick", 1, kAny, Width::OfFirst})},
        {"fSelect", Node<Select>({"FSelect", 2, kAny, Width::OfSecond})},
        {"fFade", Node<Fade>({"FFade", 2, kAny, Width::OfSecond})},
        {"fHsl", Node<Hsl>({"FHSL", 0, kAny, Width::OfFirst})},
        {"fOpenCycle", Node(Cycle<false>(), {"FOpenCycle", 3, 3, Width::OfFirst})},
        {"fClosedCycle", Node(Cycle<true>(), {"FClosedCycle", 3, 3, Width::OfFirst})},
        {"fAlpha", Node<WithAlpha>({"FAlpha", 2, 2, Width::Four})},
        {"fDebug", Node<Debug>({"FDebug", 0, kAny, Width::None})},
        {"fDistance", Node<DistanceBetween>({"FDistance", 2, 2, Width::One})},
        {"f2dRadius", Node<Radius>({"F2dRadius", 1, 2, Width::Two})},
        {"f2dRotation", Node<Rotation>({"F2dRotation", 1, 1, Width::Two})},
        {"fVec", Node<Gather>({"FVec", 1, ParticleValue::kMaxWidth, Width::OperandCount})},
        {"fRange", Node<Range>({"FRange", 2, 2, Width::OfFirst})},
        {"fExpire", Node<Expire>({"FExpire", 1, 1, Width::One})},
        {"fLess", Node<Compare<std::less<>>>({"FLt", 2, 2, Width::One})},
        {"fLessEqual", Node<Compare<std::less_equal<>>>({"FLe", 2, 2, Width::One})},
    };
    return types;
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns the creators' storage

std::unique_ptr<TParticleFunction> MakeConstantNode(const ParticleValue& value)
{
    return std::make_unique<FPush>(value);
}

std::unique_ptr<TParticleFunction> MakeMemberNode(ParticleMember member)
{
    return std::make_unique<FGetParticleParam>(member);
}

float NextParticleFloat(TRandom& random)
{
    // Far enough below 2^-32 that the largest output still rounds to a float under 1.
    constexpr double kScale = 2.3283063671497593e-10;
    return static_cast<float>(random.Next() * kScale);
}

} // namespace TF50

#include "core/anim/particles/particlecompiler.h"

#include "core/anim/particles/particlenodes.h"
#include "core/script/script.h"

namespace TF50 {

namespace {

/// Only an expression that contains itself gets this deep.
constexpr int kMaxDepth = 200;

bool HoldsOnlyNumbers(const TLuaTable& table)
{
    for (int position = table.Length(); position > 0; --position) {
        if (!table.GetAt(position).IsNumber()) {
            return false;
        }
    }
    return true;
}

} // namespace

TParticleCompiler::TParticleCompiler(TScript& script) : m_script(script)
{
    for (const auto& [name, create] : GetParticleOperators()) {
        m_creators[name] = create;
    }
    for (const auto& [name, create] : GetParticleFunctions()) {
        RegisterValueFunction(name, create);
    }
}

void TParticleCompiler::RegisterValueFunction(const TString& name, TParticleFunction::Creator creator)
{
    m_creators[name] = std::move(creator);
    m_script.CallGlobal("DefineValueFunction", name);
}

std::optional<int> TParticleCompiler::Compile(const TLuaObjectWrapper& value)
{
    if (const auto table = value.ToTable()) {
        return CompileTable(*table);
    }
    if (value.IsNumber()) {
        return Emit(MakeConstantNode(ParticleValue::Scalar(value.ToFloat())));
    }
    const auto member = ParticleMember::FromLua(value);
    return member ? Emit(MakeMemberNode(*member)) : 0;
}

std::optional<int> TParticleCompiler::CompileTable(const TLuaTable& table)
{
    if (table.Has("cmd") || !HoldsOnlyNumbers(table)) {
        const TString name = table.GetString("cmd");
        return name.IsEmpty() ? CompileCall("fVec", table)
                              : CompileCall(name, table.GetTableOrEmpty("params"));
    }

    ParticleValue constant{.width = static_cast<uint32_t>(table.Length())};
    if (constant.width == 0 || constant.width > ParticleValue::kMaxWidth) {
        return std::nullopt;
    }
    for (size_t index = 0; index < constant.width; ++index) {
        constant[index] = table.GetFloatAt(static_cast<int>(index) + 1);
    }
    return Emit(MakeConstantNode(constant));
}

std::optional<int> TParticleCompiler::CompileCall(const TString& name, const TLuaTable& operands)
{
    if (m_depth == 0) {
        m_nestedTooDeeply = false;
    } else if (m_depth == kMaxDepth && !std::exchange(m_nestedTooDeeply, true)) {
        m_script.CallGlobal("_ALERT", "Particle expression is nested too deeply");
    }
    if (m_nestedTooDeeply) {
        return std::nullopt;
    }

    ++m_depth;
    const TLuaTable declared(m_script.CallGlobal("CompileParameters", operands).value_or(nullptr));
    --m_depth;

    std::vector<uint8_t> widths;
    for (int position = 1; position <= operands.Length(); ++position) {
        widths.push_back(static_cast<uint8_t>(declared.GetIntAt(position)));
    }
    auto node = CreateFunction(name);
    if (!node) {
        return std::nullopt;
    }
    return Emit(std::move(node), widths);
}

std::unique_ptr<TParticleFunction> TParticleCompiler::CreateFunction(const TString& name)
{
    const auto found = m_creators.find(name);
    if (found == m_creators.end()) {
        m_script.CallGlobal("_ALERT", TString::Format("Type not found: %s", name));
        return nullptr;
    }
    return found->second();
}

int TParticleCompiler::Emit(std::unique_ptr<TParticleFunction> node, std::span<const uint8_t> operandWidths)
{
    const int width = node->GetResultWidth(operandWidths);
    m_output.Append({std::move(node), operandWidths.size()});
    return width;
}

} // namespace TF50

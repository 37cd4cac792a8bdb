#pragma once

#include "core/anim/particles/particleprogram.h"
#include "core/script/luatable.h"

#include <map>
#include <optional>

namespace TF50 {

class TScript;

/// Turns the expression values of one script into instructions. It works hand in hand with
/// "CompileParameters" of "particles.lua", through which it reaches an expression's operands.
class TParticleCompiler {
public:
    /// Knows the built-in nodes, and defines the script functions that make their expressions.
    explicit TParticleCompiler(TScript& script);

    /// Adds a kind of node, and the script function of that name.
    void RegisterValueFunction(const TString& name, TParticleFunction::Creator creator);

    /// Appends the value's instructions to the output, and gives the width that it declares.
    std::optional<int> Compile(const TLuaObjectWrapper& value);
    TParticleProgram& GetOutput() { return m_output; }

private:
    std::optional<int> CompileTable(const TLuaTable& table);
    std::optional<int> CompileCall(const TString& name, const TLuaTable& operands);
    std::unique_ptr<TParticleFunction> CreateFunction(const TString& name);
    int Emit(std::unique_ptr<TParticleFunction> node, std::span<const uint8_t> operandWidths = {});

    TScript& m_script;
    std::map<TString, TParticleFunction::Creator> m_creators;
    TParticleProgram m_output;
    int m_depth = 0;
    bool m_nestedTooDeeply = false;
};

} // namespace TF50

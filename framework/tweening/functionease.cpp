#include "framework/tweening/functionease.h"

#include "core/script/luatable.h"

namespace ZKT::Core::Tweening {

FunctionEase::FunctionEase(const TF50::TLuaTable& table) : Tween(table)
{
    Load(table);
}

void FunctionEase::Load(const TF50::TLuaTable& table)
{
    const TF50::TString family = table.GetString("functionName", "Linear");
    if (const EaseFunction function = FindEase(family, table.GetString("easingMethod", "easeOut"))) {
        m_function = function;
    }
    for (const auto& [name, value] : table.GetTableOrEmpty("params").Pairs()) {
        m_params.try_emplace(name.ToString(), value.ToFloat());
    }
}

float FunctionEase::Evaluate(float time, float begin, float change, float duration) const
{
    return m_function(time, begin, change, duration, m_params.empty() ? nullptr : &m_params);
}

} // namespace ZKT::Core::Tweening

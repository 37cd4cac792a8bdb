#include "framework/tweening/tween.h"

#include "core/script/luatable.h"
#include "framework/tweening/curveease.h"
#include "framework/tweening/functionease.h"
#include "framework/tweening/simpleease.h"

namespace ZKT::Core::Tweening {

Tween::Tween(const TF50::TLuaTable& table) : m_target(static_cast<AnimationChannel>(table.GetInt("target")))
{
}

std::unique_ptr<Tween> CreateTween(const TF50::TLuaTable& table)
{
    const TF50::TString type = table.GetString("type");
    if (type == "SimpleEase") {
        return std::make_unique<SimpleEase>(table);
    }
    if (type == "FunctionEase") {
        return std::make_unique<FunctionEase>(table);
    }
    if (type == "CustomEase") {
        return std::make_unique<CustomEase>(table);
    }
    if (type == "BezierEase") {
        return std::make_unique<BezierEase>(table);
    }
    return nullptr;
}

} // namespace ZKT::Core::Tweening

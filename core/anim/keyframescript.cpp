#include "core/anim/keyframescript.h"

#include "core/anim/2danimation.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/script.h"

namespace TF50 {
namespace {

// Scripts may leave a number at this value to say "not asked for".
constexpr int32_t kNotAsked = -100;

TString MakeKey()
{
    static uint32_t counter = 0;
    return TString::Format("0x%08x", ++counter);
}

TLuaTable GetAllAnimData(const TScript& script)
{
    return script.GetGlobals().GetTableOrEmpty("gAnimData");
}

/// The name by which a script can switch back to the timeline from any texture.
TString LabelOf(const T2dAnimation& timeline)
{
    const std::shared_ptr<TAnimatedTexture> texture = timeline.GetOwner();
    return texture ? TString::Format("%s<%s>", texture->GetName(), timeline.GetName()) : timeline.GetName();
}

TString TakeText(const TLuaTable& table, const TString& key)
{
    TString text = table.GetString(key);
    table.Set(key, nullptr);
    return text;
}

std::optional<int32_t> TakeNumber(const TLuaTable& table, const TString& key)
{
    const int32_t number = table.GetInt(key, kNotAsked);
    table.Set(key, nullptr);
    return number == kNotAsked ? std::nullopt : std::optional(number);
}

} // namespace

TKeyFrameScript::~TKeyFrameScript()
{
    if (const TScript* script = m_key.IsEmpty() ? nullptr : GetWindowScript()) {
        GetAllAnimData(*script).Set(m_key, nullptr);
    }
}

TKeyFrameRequests TKeyFrameScript::Run(T2dAnimation& timeline, int index, int32_t frameTimeOverride)
{
    TScript* script = GetWindowScript();
    if (!script) {
        return {};
    }
    const TLuaTable allData = GetAllAnimData(*script);
    if (m_key.IsEmpty()) {
        m_key = MakeKey();
        const TLuaTable fresh = allData.CreateTable(m_key);
        fresh.Set("defaultframetime", frameTimeOverride);
        fresh.CreateTable("stack");
    }
    const TLuaTable data = allData.GetTableOrEmpty(m_key);
    const TLuaTable current = data.CreateTable("current");
    current.Set("a", LabelOf(timeline));
    current.Set("kf", index);
    script->SetGlobal("thisAnim", data);
    script->DoLuaString(timeline.GetKeyFrames()[static_cast<size_t>(index)].target);

    return {
        .frameTime = TakeNumber(data, "defaulttime"),
        .switchTo = TakeText(data, "switchtotimeline"),
        .jumpTo = TakeText(data, "jumpto"),
        .delay = TakeNumber(data, "delay"),
        .textureFrame = TakeNumber(data, "textureframe"),
    };
}

} // namespace TF50

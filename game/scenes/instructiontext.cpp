#include "game/scenes/instructiontext.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/script/script.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/display/text.h"

namespace ZKT::Nuvra {
namespace {

constexpr int kDefaultWidth = 100;
constexpr int kDefaultHeight = 12;

} // namespace

std::unique_ptr<Core::DisplayObjectContainer> MakeInstructionText(const TString& formatScript,
                                                                  const TString& label)
{
    TScript* const script = GetWindowScript();
    if (!script) {
        return nullptr;
    }
    script->RunScript(formatScript);
    const auto format = script->GetGlobalTable("InstructionsTextFormat");
    if (!format) {
        return nullptr;
    }

    auto holder = std::make_unique<Core::DisplayObjectContainer>();
    auto& text = holder->EmplaceChild<Core::Text>(
        format->GetInt("w", kDefaultWidth), format->GetInt("h", kDefaultHeight), format->GetInt("flags"));
    text.SetPosition(format->GetFloat("x"), format->GetFloat("y"));
    text.SetFont(format->GetString("font"));
    text.SetFontSize(format->GetInt("size"));
    if (const auto colour = format->GetTable("color")) {
        text.SetColor(
            {colour->GetFloat("r"), colour->GetFloat("g"), colour->GetFloat("b"), colour->GetFloat("a")});
    }
    text.SetLabel(TPlatform::Instance()->GetStringTable().GetString(label));
    return holder;
}

} // namespace ZKT::Nuvra

#include "adventure/thought.h"

#include "adventure/navigationgame.h"
#include "adventure/textfunctions.h"
#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/tweening/animator.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

constexpr const char* kConfigScript = "level/common/blackbar_config.lua";
constexpr const char* kBackground = "level/common/ui/thoughts";
constexpr const char* kDefaultFont = "fonts/nonserif.mvec";
constexpr int kDefaultFontSize = 19;
constexpr TColor kDefaultColor{0, 0, 0, 1};

TString LookUp(const TString& label)
{
    return TPlatform::Instance()->GetStringTable().GetString(label);
}

TString GetThoughtText(const TString& name)
{
    const TString label = "msg_thoughts_" + name;
    const TString text = LookUp(label);
    return text == TStringTable::kMissing ? "Missing: " + label : text;
}

std::unique_ptr<Core::Text> MakeLabel(const TLuaTable& config, const TString& text)
{
    const TString font = config.GetString("thinkingBarFont");
    const int fontSize = config.GetInt("thinkingBarFontSize");
    const auto color = config.GetTable("fontColor");

    auto label = std::make_unique<Core::Text>(config.GetInt("thinkingBarWidth"),
                                              config.GetInt("thinkingBarHeight"), TextFlag::kCenter);
    label->SetFont(font.IsEmpty() ? kDefaultFont : font);
    label->SetDropShadow(false);
    label->SetColor(color ? ColorFromLuaTable(color) : kDefaultColor);
    label->SetFontSize(fontSize == 0 ? kDefaultFontSize : fontSize);
    label->SetLabel(text);
    label->SetPosition(config.GetFloat("thinkingBarTextPositionX"),
                       config.GetFloat("thinkingBarTextPositionY"));
    return label;
}

} // namespace

Thought::Thought() : m_config(std::make_unique<TScript>())
{
    SetEnabled(false);
    m_config->RunScript(kConfigScript);
}

Thought::~Thought() = default;

void Thought::ShowThought(const TString& name)
{
    ShowTimedText(GetThoughtText(name));
}

void Thought::ShowPermanentThought(const TString& name)
{
    ShowPermanentText(GetThoughtText(name));
}

void Thought::ShowTimedText(const TString& text)
{
    BuildBar(text);
    m_permanent = false;
    AnimateBar("ThoughtsAnimation");
}

void Thought::ShowPermanentText(const TString& text)
{
    BuildBar(text);
    m_permanent = true;
    AnimateBar("ThoughtsPermanentAnimation");
}

void Thought::ShowWrongClick()
{
    ShowTimedText(LookUp(TString::Format("msg_wrong%d", NavigationGame::Instance()->NextCycleValue())));
}

void Thought::EndTimedThought()
{
    if (!m_permanent) {
        m_animator.reset();
        RemoveAllChildren();
    }
}

void Thought::Update()
{
    DisplayObjectContainer::Update();
    if (m_animator) {
        m_animator->Update();
    }
}

void Thought::BuildBar(const TString& text)
{
    m_animator.reset();
    RemoveAllChildren();
    SetVisible(true);

    m_text = text;
    m_bar = EmplaceChild<DisplayObjectContainer>();
    m_bar->AddChild(Core::Bitmap::CreateFromTopLeft(NavigationGame::Instance()->GetTexture(kBackground)));
    m_bar->AddChild(MakeLabel(m_config->GetGlobals(), text));
}

void Thought::AnimateBar(const TString& tableName)
{
    if (const auto table = m_config->GetGlobalTable(tableName)) {
        m_animator = std::make_unique<Core::Tweening::Animator>(*table, *m_bar);
        m_animator->PlayFromStart();
    }
}

} // namespace ZKT::FreeNavigationLibrary

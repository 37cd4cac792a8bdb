#include "game/shell/states/statecredits.h"

#include "core/foundation/files/file.h"
#include "core/foundation/numeric.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"

namespace ZKT::Nuvra::States {

namespace {

constexpr float kUpdatesPerSecond = 60;
constexpr int kLineWidth = 300;
constexpr int kLinePitch = 20;
constexpr float kBoxHeightInFontSizes = 3;

} // namespace

void StateCredits::PostChildrenInit(const TWindowStyle& style)
{
    InteractiveLevel::PostChildrenInit(style);
    const TLuaTable config = style.GetTableOrEmpty("CreditsConfig");
    m_creditsFile = config.GetString("creditsFile");
    m_minY = config.GetFloat("minY");
    m_maxY = config.GetFloat("maxY");
    m_step = config.GetFloat("speed") / kUpdatesPerSecond;
    m_x = config.GetFloat("xPos");

    const TLuaTable font = GetWindowScript()->GetGlobals().GetTableOrEmpty("CreditsFont");
    m_fontName = font.GetString("font");
    m_fontSize = font.GetFloat("fontSize", kDefaultFontSize);
}

void StateCredits::Enter(Object& owner)
{
    InteractiveLevel::Enter(owner);
    if (!m_creditsFile.IsEmpty()) {
        BuildCredits();
    }
}

void StateCredits::BuildCredits()
{
    const auto bytes = ReadFileText(m_creditsFile);
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!bytes || !main) {
        return;
    }
    m_scroll = main->EmplaceChild<Core::DisplayObjectContainer>();
    m_scroll->SetPosition(0, m_maxY);

    const std::string_view text = *bytes;
    size_t start = 0;
    for (int row = 0;; ++row) {
        const size_t end = text.find('|', start);
        if (end == std::string_view::npos) {
            return;
        }
        if (end > start) {
            AddLine(text.substr(start, end - start), row);
        }
        start = end + std::string_view("|\n").size();
    }
}

void StateCredits::AddLine(const TString& text, int row)
{
    auto& line = m_scroll->EmplaceChild<Core::Text>(kLineWidth, Truncate(m_fontSize * kBoxHeightInFontSizes),
                                                    TextFlag::kCenter | TextFlag::kVerticalCenter);
    line.SetFont(m_fontName);
    line.SetFontSize(Truncate(m_fontSize));
    line.SetPosition(m_x, static_cast<float>(row * kLinePitch));
    line.SetLabel(text);
    line.SetVisible(false);
}

void StateCredits::Update(Object& owner)
{
    InteractiveLevel::Update(owner);
    if (m_scroll) {
        Scroll();
    }
}

void StateCredits::Scroll()
{
    const TVec2 position = m_scroll->GetPosition() - TVec2(0, m_step);
    m_scroll->SetPosition(position);

    const auto& lines = m_scroll->GetChildren();
    for (const auto& line : lines) {
        const float y = position.y + line->GetPosition().y;
        line->SetVisible(m_minY < y && y < m_maxY);
    }
    if (!lines.empty() && position.y + lines.back()->GetPosition().y < m_minY) {
        m_scroll->SetPosition(0, m_maxY);
    }
}

} // namespace ZKT::Nuvra::States

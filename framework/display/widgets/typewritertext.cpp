#include "framework/display/widgets/typewritertext.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/render/text/textgraphic.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr uint32_t kRefreshPeriodMs = 17;
constexpr const char* kLineBreak = "<br>";
constexpr const char* kWordEnds = " \n\r\f\t<>";

} // namespace

void TypewriterText::InitFromLua(const TWindowStyle& style)
{
    Text::InitFromLua(style);
    SetLabel({});
    m_typewriteEvery = style.GetInt("typewriteEvery", 1);
    m_typewriteDelay = style.GetInt("typewriteDelay");
    m_sound = style.GetString("sound");
    const TString label = style.GetString("label");
    m_fullText = label.IsEmpty() ? label : TPlatform::Instance()->GetStringTable().GetString(label);
    m_position = 0;
    m_frameCounter = 0;
    m_afterSpace = false;
    m_needsRefresh = true;
}

void TypewriterText::Update()
{
    if (IsStepDue()) {
        RevealNext();
        m_needsRefresh = true;
    }
    Refresh();
}

/// Counts one update.
bool TypewriterText::IsStepDue()
{
    if (m_typewriteDelay > 0) {
        --m_typewriteDelay;
    }
    if (m_typewriteDelay > 0 || IsComplete() || ++m_frameCounter < m_typewriteEvery) {
        return false;
    }
    m_frameCounter = 0;
    return true;
}

void TypewriterText::RevealNext()
{
    SkipTags();
    if (IsComplete()) {
        return;
    }
    const bool isBreak = IsBreakChar(m_position);
    if (!isBreak && m_afterSpace && WouldWordWrap()) {
        BreakLineBeforeWord();
    }
    if (!isBreak && !m_sound.IsEmpty()) {
        m_soundHandler.Play(m_sound, false, true);
    }
    m_afterSpace = isBreak;
    AdvancePosition();
}

bool TypewriterText::IsBreakChar(int index) const
{
    const char32_t character = m_fullText.CharAt(index);
    return IsSpaceChar(character) || character == U'<' || character == U'>';
}

void TypewriterText::AdvancePosition()
{
    if (!IsComplete()) {
        ++m_position;
    }
}

void TypewriterText::SkipTags()
{
    while (m_fullText.CharAt(m_position) == U'<') {
        const int tagEnd = m_fullText.FindFirstOf(">", m_position);
        m_position = tagEnd != TString::kNotFound ? tagEnd + 1 : m_fullText.Length();
    }
}

/// Whether the word that starts at the position would jump to the next line while it is being typed.
bool TypewriterText::WouldWordWrap()
{
    TTextGraphic& graphic = GetTextGraphic();
    const auto linesUpTo = [&](int end) {
        graphic.SetText(m_fullText.Substr(0, end));
        return std::max(graphic.GetLineCount(), 1);
    };
    const TString shown = graphic.GetText();
    const int wordEnd = m_fullText.FindFirstOf(kWordEnds, m_position);
    const int linesWithWord = linesUpTo(wordEnd != TString::kNotFound ? wordEnd : m_fullText.Length());
    const int linesWithout = linesUpTo(m_position);
    graphic.SetText(shown);
    return linesWithWord > linesWithout;
}

void TypewriterText::BreakLineBeforeWord()
{
    const int lineEnd = m_fullText.CharAt(m_position - 1) == U' ' ? m_position - 1 : m_position;
    const TString revealed = m_fullText.Substr(0, lineEnd) + kLineBreak;
    m_fullText = revealed + m_fullText.Substr(m_position);
    m_position = revealed.Length();
}

void TypewriterText::Refresh()
{
    TWindowManager& windows = *TWindowManager::Instance();
    const uint32_t now = windows.GetTopModal()->GetClock()->GetTime();
    if (m_lastRefreshTime && now - *m_lastRefreshTime < kRefreshPeriodMs) {
        return;
    }
    if (std::exchange(m_needsRefresh, false)) {
        SetLabel(m_fullText.Substr(0, m_position));
    }
    windows.Invalidate();
    m_lastRefreshTime = now;
}

} // namespace ZKT::Core

#pragma once

#include "framework/display/text.h"
#include "framework/media/soundhandler.h"

#include <cstdint>
#include <optional>

namespace ZKT::Core {

/// A text that reveals its label a character at a time, every so many updates, with a click for each. A word
/// that will not fit its line starts on the next. Scripts know it as "ZktTypewriterText".
class TypewriterText : public Text {
    TF50_CLASS(TypewriterText, Text);

public:
    /// Starts the reveal, also of a text that has run before. The label is a key of the string table.
    void InitFromLua(const TWindowStyle& style) override;
    /// Reveals, and does not advance fades.
    void Update() override;

private:
    bool IsComplete() const { return m_position >= m_fullText.Length(); }
    bool IsBreakChar(int index) const;
    void AdvancePosition();
    void SkipTags();
    bool IsStepDue();
    void RevealNext();
    bool WouldWordWrap();
    void BreakLineBeforeWord();
    void Refresh();

    SoundHandler m_soundHandler;
    TString m_sound;
    TString m_fullText; // with the line breaks inserted so far
    int m_position = 0; // how many of its characters are revealed
    int m_typewriteDelay = 0;
    int m_typewriteEvery = 0;
    int m_frameCounter = 0;
    bool m_afterSpace = false;
    bool m_needsRefresh = false;
    std::optional<uint32_t> m_lastRefreshTime;
};

} // namespace ZKT::Core

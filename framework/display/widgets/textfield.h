#pragma once

#include "core/foundation/task.h"
#include "framework/display/text.h"

namespace ZKT::Core {

/// A text that the player edits while it has the stage's focus: printable ASCII characters are appended and
/// Backspace removes the last one. Scripts know it as "ZktTextField".
class TextField : public Text {
    TF50_CLASS(TextField, Text);

public:
    explicit TextField(int width = 100, int height = 12, int flags = 0);
    ~TextField() override;

    /// A password is drawn as asterisks; the label keeps the plain text.
    void SetPassword(bool password);
    bool IsPassword() const { return m_password; }
    void SetBorder(bool border) { m_border = border; }
    bool HasBorder() const { return m_border; }
    void SetBackground(bool background) { m_background = background; }
    bool HasBackground() const { return m_background; }
    /// The caret has this colour too.
    void SetBorderColor(const TColor& color) { m_borderColor = color; }
    const TColor& GetBorderColor() const { return m_borderColor; }
    void SetBackgroundColor(const TColor& color) { m_backgroundColor = color; }
    const TColor& GetBackgroundColor() const { return m_backgroundColor; }
    /// The characters that typing refuses.
    void SetIgnore(const TString& characters) { m_ignore = characters; }
    const TString& GetIgnore() const { return m_ignore; }

    void InitFromLua(const TWindowStyle& style) override;
    void Layout() override;
    void Draw(const TDrawInfo& parentInfo) override;
    /// Both answer whether they changed the text.
    bool OnKeyDown(int key, int modifiers) override;
    bool OnChar(const TString& text) override;
    void OnFocusGained(InteractiveObject* previous) override;
    void OnFocusLost(InteractiveObject* next) override;

protected:
    /// Whether the character may be typed where there is room for it.
    bool Accepts(char32_t character) const;

private:
    class TextCursorAnimTask;

    void DrawFrame(const TMat3& transform) const;
    void DrawCaret(const TMat3& transform) const;

    TColor m_backgroundColor{1, 1, 1, 1};
    TColor m_borderColor{0, 0, 0, 1};
    TString m_ignore;
    uint32_t m_maxLength = 10;
    bool m_background = false;
    bool m_border = false;
    bool m_password = false;
    bool m_alphaNumeric = false;
    bool m_caretOn = false;
    TScopedTask<TextCursorAnimTask> m_caretTask;
};

} // namespace ZKT::Core

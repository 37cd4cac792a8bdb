#include "framework/display/widgets/textfield.h"

#include "core/foundation/animtask.h"
#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"
#include "core/script/windowstyle.h"
#include "framework/display/geometry.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace ZKT::Core {
namespace {

constexpr uint32_t kCaretBlinkMs = 800;
constexpr int kCaretGap = 3;
constexpr int kDefaultMaxLength = 10;

bool IsPrintableAscii(char32_t character)
{
    return character >= U' ' && character <= U'~';
}

bool IsLetterOrDigit(char32_t character)
{
    const char32_t lower = ToLowerChar(character);
    return IsDigitChar(character) || (lower >= U'a' && lower <= U'z');
}

void FillOnScreen(TRect rect, const TColor& color)
{
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    if (!rect.IsEmpty()) {
        TRenderer::Instance().FillRect(rect, color);
    }
}

/// Puts asterisks in place of a password for as long as it exists.
class PasswordMask {
public:
    explicit PasswordMask(const TextField& field) : m_graphic(field.GetTextGraphic())
    {
        if (field.IsPassword()) {
            m_password = m_graphic.GetText();
            m_graphic.SetText(std::string(static_cast<size_t>(m_password->Length()), '*'));
        }
    }
    PasswordMask(const PasswordMask&) = delete;
    PasswordMask& operator=(const PasswordMask&) = delete;

    ~PasswordMask()
    {
        if (m_password) {
            m_graphic.SetText(*m_password);
        }
    }

private:
    TTextGraphic& m_graphic;
    std::optional<TString> m_password;
};

} // namespace

/// Makes the caret of a focused field blink.
class TextField::TextCursorAnimTask : public TAnimTask {
public:
    explicit TextCursorAnimTask(TextField& field) : m_field(field) { SetPeriod(kCaretBlinkMs); }

    bool Animate() override
    {
        m_field.m_caretOn = !m_field.m_caretOn;
        return true;
    }

private:
    TextField& m_field;
};

TextField::TextField(int width, int height, int flags) : Text(width, height, flags) {}

TextField::~TextField() = default;

void TextField::SetPassword(bool password)
{
    m_password = password;
    ScheduleLayout();
}

void TextField::InitFromLua(const TWindowStyle& style)
{
    Text::InitFromLua(style);
    SetFastText(true);
    SetBorder(style.GetBool("border"));
    SetBackground(style.GetBool("background"));
    SetPassword(style.GetBool("password"));
    SetIgnore(style.GetString("ignore"));
    m_alphaNumeric = style.GetBool("alphaNumeric");
    m_maxLength = static_cast<uint32_t>(style.GetInt("length_u", kDefaultMaxLength));
}

void TextField::Layout()
{
    // A field with a shadow is drawn from a texture, which must not show the password either.
    const PasswordMask mask(*this);
    Text::Layout();
}

void TextField::Draw(const TDrawInfo& parentInfo)
{
    if (!IsDrawn() || !HasRoom()) {
        return;
    }
    const TMat3 transform = TDrawInfo::Concat(GetDrawInfo(), parentInfo).transform;
    DrawFrame(transform);
    const PasswordMask mask(*this);
    Text::Draw(parentInfo);
    if (m_caretOn && IsEnabled()) {
        DrawCaret(transform);
    }
}

void TextField::DrawFrame(const TMat3& transform) const
{
    TVec2 scale = GetMatrixScale(transform);
    if (DrawsDirectly()) {
        // Glyphs that are drawn directly cannot be stretched, and the frame keeps in step with them.
        scale.x = scale.y = std::min(scale.x, scale.y);
    }
    const int width = Truncate(static_cast<float>(GetWidth()) * scale.x + 0.5f);
    const int height = Truncate(static_cast<float>(GetHeight()) * scale.y + 0.5f);
    const auto [left, top, right, bottom] =
        TRect::FromSize(ToPoint(transform.GetTranslation()), width, height);
    if (m_border) {
        FillOnScreen({left, top, right, top + 1}, m_borderColor);
        FillOnScreen({left, bottom - 1, right, bottom}, m_borderColor);
        FillOnScreen({left, top, left + 1, bottom}, m_borderColor);
        FillOnScreen({right - 1, top, right, bottom}, m_borderColor);
    }
    if (m_background) {
        FillOnScreen({left + 1, top + 1, right - 1, bottom - 1}, m_backgroundColor);
    }
}

void TextField::DrawCaret(const TMat3& transform) const
{
    const TRect text = GetTextGraphic().GetBounds();
    const int height = text.Height() != 0 ? text.bottom - kMargin : text.top + GetFontSize();
    const TVec2 top = transform.GetTranslation() + ToVec2({text.right + kMargin + kCaretGap, kMargin});
    FillOnScreen(TRect::FromSize(ToPoint(top), 1, height), m_borderColor);
}

bool TextField::OnKeyDown(int key, int)
{
    // Key codes are eight bits wide: whatever a sender puts above them is not part of the key.
    if (static_cast<int8_t>(key) != Key::kBackspace || !IsEnabled() || GetLabel().IsEmpty()) {
        return false;
    }
    SetLabel(GetLabel().Substr(0, GetLabelLength() - 1));
    return true;
}

bool TextField::OnChar(const TString& text)
{
    const char32_t character = text.CharAt(0);
    if (!Accepts(character) || static_cast<uint32_t>(GetLabelLength()) >= m_maxLength) {
        return false;
    }
    SetLabel(GetLabel() + character);
    return true;
}

bool TextField::Accepts(char32_t character) const
{
    return IsEnabled() && IsPrintableAscii(character) && (!m_alphaNumeric || IsLetterOrDigit(character)) &&
           m_ignore.FindChar(character) == TString::kNotFound;
}

void TextField::OnFocusGained(InteractiveObject*)
{
    m_caretOn = true;
    m_caretTask = TPlatform::Instance()->GetTaskList().Emplace<TextCursorAnimTask>(*this);
}

void TextField::OnFocusLost(InteractiveObject*)
{
    m_caretOn = false;
    m_caretTask.Reset();
}

} // namespace ZKT::Core

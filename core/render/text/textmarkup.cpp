#include "core/render/text/textmarkup.h"

#include "core/render/text/textunits.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace TF50 {

namespace {

constexpr std::size_t kMaxTagLength = 128;
constexpr int kDefaultOutlineSize = 2;

char32_t ToLowerAscii(char32_t code)
{
    return code >= U'A' && code <= U'Z' ? code + (U'a' - U'A') : code;
}

/// The text of a tag without its blanks and, but for the first word of each value, in lower case.
class TagText {
public:
    /// Nothing when the text ends before the tag does.
    static std::optional<TagText> Collect(std::u32string_view text)
    {
        TagText tag;
        bool quoted = false;
        bool keepCase = false;
        for (const char32_t code : text) {
            ++tag.m_sourceLength;
            keepCase = code == U'=' || (keepCase && code != U' ');
            quoted ^= code == U'"' || code == U'\'';
            if (code == U' ' && !quoted) {
                continue;
            }
            tag.m_text += keepCase ? code : ToLowerAscii(code);
            if (code == U'>' || tag.m_text.size() == kMaxTagLength) {
                return tag;
            }
        }
        return std::nullopt;
    }

    std::size_t GetSourceLength() const { return m_sourceLength; }

    /// Names match by prefix, so that "bold" is "b".
    bool Is(std::u32string_view name) const
    {
        return std::u32string_view(m_text).substr(1).starts_with(name);
    }

    std::optional<TString> GetText(std::u32string_view attribute) const
    {
        constexpr std::size_t kNone = std::u32string::npos;
        const std::size_t name = m_text.find(attribute);
        if (name == kNone) {
            return std::nullopt;
        }
        const char32_t quote = m_text.find(U'"', name) != kNone ? U'"' : U'\'';
        const std::size_t open = m_text.find(quote, name);
        const std::size_t close = open == kNone ? kNone : m_text.find(quote, open + 1);
        if (close == kNone) {
            return std::nullopt;
        }
        TString value;
        for (std::size_t i = open + 1; i < close; ++i) {
            value += m_text[i];
        }
        return value;
    }

    std::optional<int> GetPixels(std::u32string_view attribute) const
    {
        const auto text = GetText(attribute);
        if (!text) {
            return std::nullopt;
        }
        return std::clamp(text->ToInt(), -kMaxTextMeasure, kMaxTextMeasure);
    }

private:
    std::u32string m_text;
    std::size_t m_sourceLength = 0;
};

std::uint32_t ParseHex(const TString& text)
{
    const char* digits = text.CStr();
    return static_cast<std::uint32_t>(std::strtoul(*digits == '#' ? digits + 1 : digits, nullptr, 16));
}

TColor MakeColor(std::uint32_t rgb, std::uint8_t alpha = 0xff)
{
    TColor32 color(rgb);
    color.SetAlpha(alpha);
    return color.ToColor();
}

TColor ReadColor(const TagText& tag, const TColor& fallback)
{
    const auto text = tag.GetText(U"color");
    return text ? MakeColor(ParseHex(*text)) : fallback;
}

/// Only a font's colour can have an alpha, as exactly eight characters.
TColor ParseFontColor(const TString& text)
{
    constexpr int kLengthWithAlpha = 8;
    const std::uint32_t number = ParseHex(text);
    return text.Length() == kLengthWithAlpha ? MakeColor(number >> 8, number & 0xff) : MakeColor(number);
}

TextFont ReadFont(const TagText& tag, TextFont font)
{
    font.pointSize = tag.GetPixels(U"size").value_or(font.pointSize);
    font.face = tag.GetText(U"face").value_or(font.face);
    if (const auto color = tag.GetText(U"color")) {
        font.color = ParseFontColor(*color);
    }
    return font;
}

TextOutline ReadOutline(const TagText& tag, TextOutline outline)
{
    outline.color = ReadColor(tag, outline.color);
    outline.size = static_cast<float>(std::max(tag.GetPixels(U"size").value_or(kDefaultOutlineSize), 0));
    const TString track = tag.GetText(U"track").value_or("narrow");
    if (track == "wide" || track == "narrow") {
        outline.wideTrack = track == "wide";
    }
    return outline;
}

void ApplyStyleTag(const TagText& tag, TTextMarkupState& state)
{
    TextStyle& style = state.style;
    if (tag.Is(U"a")) {
        style.linkId = tag.GetText(U"id").value_or(style.linkId);
        style.linkColor = ReadColor(tag, state.fonts.Top().color);
    } else if (tag.Is(U"/a")) {
        style.linkId = {};
        style.linkColor = state.fonts.Top().color;
    } else if (tag.Is(U"b") || tag.Is(U"/b")) {
        style.bold = tag.Is(U"b");
    } else if (tag.Is(U"i") || tag.Is(U"/i")) {
        style.italic = tag.Is(U"i");
    } else if (tag.Is(U"u") || tag.Is(U"/u")) {
        style.underline = tag.Is(U"u");
    } else if (tag.Is(U"font")) {
        state.fonts.Push(ReadFont(tag, state.fonts.Top()));
    } else if (tag.Is(U"/font")) {
        state.fonts.Pop();
    } else if (tag.Is(U"outline")) {
        style.outline = ReadOutline(tag, style.outline);
    } else if (tag.Is(U"/outline")) {
        style.outline = {};
    }
}

/// False when the tag is not about alignment.
bool ApplyAlignmentTag(const TagText& tag, MarkupStack<TextAlignment>& alignments)
{
    if (tag.Is(U"center")) {
        alignments.Push(TextAlignment::Center);
    } else if (tag.Is(U"left")) {
        alignments.Push(TextAlignment::Left);
    } else if (tag.Is(U"right")) {
        alignments.Push(TextAlignment::Right);
    } else if (tag.Is(U"/center") || tag.Is(U"/left") || tag.Is(U"/right")) {
        alignments.Pop();
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<MarkupTag> ParseMarkup(std::u32string_view text, std::size_t index, TTextMarkupState& state)
{
    if (text[index] != U'<') {
        return std::nullopt;
    }
    const auto tag = TagText::Collect(text.substr(index));
    if (!tag) {
        return std::nullopt;
    }

    MarkupTag result{.length = tag->GetSourceLength()};
    if (tag->Is(U"br")) {
        result.endsLine = true;
        result.linePadding = tag->GetPixels(U"pad").value_or(0);
    } else if (tag->Is(U"/p")) {
        result.endsLine = true;
    } else if (tag->Is(U"cursor")) {
        result.caret = true;
    } else if (tag->Is(U"tab")) {
        result.tabPixels = tag->GetPixels(U"pos");
    } else if (ApplyAlignmentTag(*tag, state.alignments)) {
        result.alignmentChanged = true;
    } else {
        ApplyStyleTag(*tag, state);
    }
    return result;
}

TextCharacter ReadCharacter(std::u32string_view text, std::size_t index)
{
    const bool escaped = text[index] == U'\\' && index + 1 < text.size();
    const std::size_t at = escaped ? index + 1 : index;
    return {text[at], index, at + 1};
}

} // namespace TF50

#pragma once

#include "core/foundation/color.h"
#include "core/foundation/tstring.h"

#include <optional>
#include <string_view>
#include <vector>

namespace TF50 {

enum class TextAlignment { Left, Center, Right };

struct TextFont {
    TString face;
    int pointSize = 0;
    TColor color;
};

/// A ring around each glyph. On the wide track the glyphs move apart to make room for it.
struct TextOutline {
    float size = 0.0f;
    TColor color{0.0f, 0.0f, 0.0f, 0.0f};
    bool wideTrack = false;
};

/// The part of the markup state that tags switch on and off rather than nest.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TString linkId;
    TColor linkColor{0.0f, 0.0f, 0.0f, 0.0f};
    TextOutline outline;
};

/// The values of nested tags above a base value that is never popped. Tags nested too deeply have no effect,
/// but still pair up with their closing tags.
template <class T>
class MarkupStack {
public:
    static constexpr std::size_t kCapacity = 32;

    explicit MarkupStack(T base) : m_entries{std::move(base)} {}

    const T& Top() const { return m_entries.back(); }

    void Push(T entry)
    {
        if (m_entries.size() < kCapacity) {
            m_entries.push_back(std::move(entry));
        } else {
            ++m_dropped;
        }
    }

    void Pop()
    {
        if (m_dropped > 0) {
            --m_dropped;
        } else if (m_entries.size() > 1) {
            m_entries.pop_back();
        }
    }

private:
    std::vector<T> m_entries;
    std::size_t m_dropped = 0;
};

/// What the tags read so far mean for the text that follows.
struct TTextMarkupState {
    MarkupStack<TextFont> fonts;
    MarkupStack<TextAlignment> alignments;
    TextStyle style;
};

/// What a tag asks of the layout, beyond changing the markup state.
struct MarkupTag {
    std::size_t length = 0;
    bool endsLine = false;
    int linePadding = 0;
    bool caret = false;
    bool alignmentChanged = false;
    std::optional<int> tabPixels = std::nullopt;
};

/// Reads the tag that starts at `index`, if one does, and applies it to the state.
std::optional<MarkupTag> ParseMarkup(std::u32string_view text, std::size_t index, TTextMarkupState& state);

/// A character outside tags, and where it stands in the text together with the "\" that may escape it.
struct TextCharacter {
    char32_t code;
    std::size_t begin;
    std::size_t end;
};

TextCharacter ReadCharacter(std::u32string_view text, std::size_t index);

} // namespace TF50

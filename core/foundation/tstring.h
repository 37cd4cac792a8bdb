#pragma once

#include "core/foundation/format.h"

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace TF50 {

/// Options of `TString`'s searches.
enum class TStringFlags : uint32_t {
    None = 0,
    IgnoreCase = 1, ///< ASCII letters only.
    ReplaceAll = 2,
    Backwards = 4,
    IndexAfterMatch = 8,
    AtStartOnly = 16, ///< Test the start position and no other.
};

constexpr TStringFlags operator|(TStringFlags left, TStringFlags right)
{
    return static_cast<TStringFlags>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

/// The engine's text: UTF-8, indexed by character. A negative index counts from the end. Indexing takes
/// constant time while the text is ASCII. Comparison is byte by byte.
class TString {
public:
    static constexpr int kNotFound = -1;
    static constexpr int kToEnd = -1;

    /// The first character, or the last one for a backwards search.
    static constexpr int kWholeText = std::numeric_limits<int>::min();

    TString();
    TString(const char* text); ///< Null gives "".
    TString(std::string_view text);
    TString(std::string text);
    TString(const TString& other);
    TString(TString&& other) noexcept;
    TString& operator=(const TString& other);
    TString& operator=(TString&& other) noexcept;
    ~TString();

    static TString FromCodePoint(char32_t codePoint);
    static TString FromWide(std::u16string_view text);

    /// Like printf, but each argument is converted to what its placeholder asks for.
    template <class... Arguments>
    static TString Format(std::string_view format, const Arguments&... arguments)
    {
        return FormatText(format, {TFormatArgument(arguments)...});
    }

    const char* CStr() const { return m_bytes.c_str(); }
    const std::string& Str() const { return m_bytes; }
    std::string_view View() const { return m_bytes; }
    operator std::string_view() const { return m_bytes; }

    bool IsEmpty() const { return m_bytes.empty(); }
    int Length() const { return m_length; }
    size_t ByteLength() const { return m_bytes.size(); }

    /// 0 outside the text.
    char32_t CharAt(int index) const;
    std::u32string ToCodePoints() const;
    [[nodiscard]] TString Substr(int start, int count = kToEnd) const;

    int Find(std::string_view needle, TStringFlags flags = TStringFlags::None, int start = kWholeText) const;
    int FindChar(char32_t codePoint, TStringFlags flags = TStringFlags::None, int start = kWholeText) const;
    int FindLast(std::string_view needle) const { return Find(needle, TStringFlags::Backwards); }
    int FindFirstOf(std::string_view characters, int start = 0) const;
    bool Contains(std::string_view needle) const { return View().find(needle) != std::string_view::npos; }
    bool StartsWith(std::string_view prefix) const { return View().starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return View().ends_with(suffix); }
    bool EqualsIgnoringCase(std::string_view other) const;

    TString& Erase(int start, int count = kToEnd);
    TString& Replace(std::string_view needle, std::string_view replacement,
                     TStringFlags flags = TStringFlags::None, int start = kWholeText);
    TString& MakeLower(); ///< ASCII letters only.
    [[nodiscard]] TString ToLower() const;
    [[nodiscard]] TString EscapePercent() const;

    /// The number that begins at a character index, after any white space; 0 when there is none.
    int32_t ToInt(int start = 0) const;
    float ToFloat(int start = 0) const;

    TString& operator+=(const TString& tail);
    TString& operator+=(char32_t codePoint) { return *this += FromCodePoint(codePoint); }

    friend TString operator+(TString head, const TString& tail) { return std::move(head += tail); }
    friend TString operator+(TString head, char32_t codePoint) { return std::move(head += codePoint); }
    friend bool operator==(const TString& left, std::string_view right) { return left.View() == right; }
    friend std::strong_ordering operator<=>(const TString& left, std::string_view right)
    {
        return left.View() <=> right;
    }
    // Templates, so that a literal on the right picks the string_view forms and is not converted.
    template <std::same_as<TString> Text>
    friend bool operator==(const TString& left, const Text& right)
    {
        return left.View() == right.View();
    }
    template <std::same_as<TString> Text>
    friend std::strong_ordering operator<=>(const TString& left, const Text& right)
    {
        return left.View() <=> right.View();
    }

private:
    bool IsOneBytePerCharacter() const { return static_cast<size_t>(m_length) == m_bytes.size(); }
    size_t ByteOffset(int index) const;
    int CharIndex(size_t byteOffset) const;
    std::string_view Slice(int start, int count) const;

    std::string m_bytes;
    int m_length = 0;
};

std::ostream& operator<<(std::ostream& stream, const TString& text);

/// The ASCII lower case of a code point; 0 beyond ASCII.
char32_t ToLowerChar(char32_t codePoint);
bool IsDigitChar(char32_t codePoint);
bool IsSpaceChar(char32_t codePoint);

} // namespace TF50

template <>
struct std::hash<TF50::TString> {
    size_t operator()(const TF50::TString& text) const { return std::hash<std::string_view>()(text.View()); }
};

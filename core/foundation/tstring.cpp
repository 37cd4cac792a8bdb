#include "core/foundation/tstring.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <utility>

namespace TF50 {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr size_t kNoOffset = std::string_view::npos;

bool Has(TStringFlags flags, TStringFlags flag)
{
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

bool IsContinuation(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// A character is one byte and all the continuation bytes after it, so damaged text still has a length.
size_t NextCharacter(std::string_view text, size_t offset)
{
    do {
        ++offset;
    } while (offset < text.size() && IsContinuation(text[offset]));
    return offset;
}

int CountCharacters(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    return static_cast<int>(text.size() - std::count_if(text.begin() + 1, text.end(), IsContinuation));
}

char32_t DecodeAt(std::string_view text, size_t offset)
{
    const auto lead = static_cast<uint8_t>(text[offset]);
    if (lead < 0x80) {
        return lead;
    }
    const size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (NextCharacter(text, offset) - offset != size) {
        return kReplacementCharacter;
    }
    char32_t codePoint = lead & (0x7F >> size);
    for (const char byte : text.substr(offset + 1, size - 1)) {
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return codePoint;
}

char LowerByte(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool SameIgnoringCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, LowerByte, LowerByte);
}

size_t FindBytes(std::string_view text, std::string_view needle, TStringFlags flags, size_t from)
{
    const bool backwards = Has(flags, TStringFlags::Backwards);
    if (Has(flags, TStringFlags::IgnoreCase)) {
        const auto rest = static_cast<uint32_t>(flags) & ~static_cast<uint32_t>(TStringFlags::IgnoreCase);
        return FindBytes(TString(text).MakeLower(), TString(needle).MakeLower(), TStringFlags{rest}, from);
    }
    if (Has(flags, TStringFlags::AtStartOnly)) {
        return text.substr(from).starts_with(needle) ? from : kNoOffset;
    }
    return backwards ? text.rfind(needle, from) : text.find(needle, from);
}

// from_chars accepts neither white space nor a plus sign.
std::string_view SkipToNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

TString::TString() = default;
TString::TString(const TString& other) = default;
TString& TString::operator=(const TString& other) = default;
TString::~TString() = default;

TString::TString(const char* text) : TString(std::string(text ? text : "")) {}

TString::TString(std::string_view text) : TString(std::string(text)) {}

TString::TString(std::string text) : m_bytes(std::move(text)), m_length(CountCharacters(m_bytes)) {}

TString::TString(TString&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, {})), m_length(std::exchange(other.m_length, 0))
{
}

TString& TString::operator=(TString&& other) noexcept
{
    m_bytes = std::exchange(other.m_bytes, {});
    m_length = std::exchange(other.m_length, 0);
    return *this;
}

TString TString::FromCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return std::string(1, static_cast<char>(codePoint));
    }
    if (codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    const size_t size = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string bytes(size, '\0');
    for (size_t i = size - 1; i > 0; --i, codePoint >>= 6) {
        bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    bytes[0] = static_cast<char>((0xFF00 >> size) | codePoint);
    return bytes;
}

TString TString::FromWide(std::u16string_view text)
{
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };

    TString result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHigh(unit) && i + 1 < text.size() && isLow(text[i + 1])) {
            result += 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else {
            result += isHigh(unit) || isLow(unit) ? kReplacementCharacter : unit;
        }
    }
    return result;
}

size_t TString::ByteOffset(int index) const
{
    index = std::clamp(index < 0 ? index + m_length : index, 0, m_length);
    if (IsOneBytePerCharacter()) {
        return static_cast<size_t>(index);
    }
    size_t offset = 0;
    for (; index > 0; --index) {
        offset = NextCharacter(m_bytes, offset);
    }
    return offset;
}

int TString::CharIndex(size_t byteOffset) const
{
    return IsOneBytePerCharacter() ? static_cast<int>(byteOffset)
                                   : CountCharacters(View().substr(0, byteOffset));
}

std::string_view TString::Slice(int start, int count) const
{
    start = std::clamp(start < 0 ? start + m_length : start, 0, m_length);
    const size_t begin = ByteOffset(start);
    const size_t end = count < 0 || count > m_length - start ? m_bytes.size() : ByteOffset(start + count);
    return View().substr(begin, end - begin);
}

char32_t TString::CharAt(int index) const
{
    return index >= -m_length && index < m_length ? DecodeAt(m_bytes, ByteOffset(index)) : 0;
}

std::u32string TString::ToCodePoints() const
{
    std::u32string codePoints;
    codePoints.reserve(static_cast<size_t>(m_length));
    for (size_t offset = 0; offset < m_bytes.size(); offset = NextCharacter(m_bytes, offset)) {
        codePoints += DecodeAt(m_bytes, offset);
    }
    return codePoints;
}

TString TString::Substr(int start, int count) const
{
    return Slice(start, count);
}

int TString::Find(std::string_view needle, TStringFlags flags, int start) const
{
    const bool fromEnd = start == kWholeText && Has(flags, TStringFlags::Backwards);
    const size_t offset = FindBytes(m_bytes, needle, flags, fromEnd ? m_bytes.size() : ByteOffset(start));
    if (offset == kNoOffset) {
        return kNotFound;
    }
    return CharIndex(Has(flags, TStringFlags::IndexAfterMatch) ? offset + needle.size() : offset);
}

int TString::FindChar(char32_t codePoint, TStringFlags flags, int start) const
{
    return Find(FromCodePoint(codePoint), flags, start);
}

int TString::FindFirstOf(std::string_view characters, int start) const
{
    const std::u32string wanted = TString(characters).ToCodePoints();
    for (size_t offset = ByteOffset(start); offset < m_bytes.size();
         offset = NextCharacter(m_bytes, offset)) {
        if (wanted.find(DecodeAt(m_bytes, offset)) != std::u32string::npos) {
            return CharIndex(offset);
        }
    }
    return kNotFound;
}

bool TString::EqualsIgnoringCase(std::string_view other) const
{
    return SameIgnoringCase(m_bytes, other);
}

TString& TString::Erase(int start, int count)
{
    const std::string_view doomed = Slice(start, count);
    m_bytes.erase(static_cast<size_t>(doomed.data() - m_bytes.data()), doomed.size());
    m_length = CountCharacters(m_bytes);
    return *this;
}

TString& TString::Replace(std::string_view needle, std::string_view replacement, TStringFlags flags,
                          int start)
{
    if (needle.empty()) {
        return *this;
    }
    const TStringFlags search =
        Has(flags, TStringFlags::IgnoreCase) ? TStringFlags::IgnoreCase : TStringFlags::None;
    std::string result;
    size_t copied = 0;
    size_t found = FindBytes(m_bytes, needle, search, ByteOffset(start));
    while (found != kNoOffset) {
        result.append(m_bytes, copied, found - copied).append(replacement);
        copied = found + needle.size();
        found = Has(flags, TStringFlags::ReplaceAll) ? FindBytes(m_bytes, needle, search, copied) : kNoOffset;
    }
    return *this = result.append(m_bytes, copied);
}

TString& TString::MakeLower()
{
    std::ranges::transform(m_bytes, m_bytes.begin(), LowerByte);
    return *this;
}

TString TString::ToLower() const
{
    return TString(*this).MakeLower();
}

TString TString::EscapePercent() const
{
    return TString(*this).Replace("%", "%%", TStringFlags::ReplaceAll);
}

int32_t TString::ToInt(int start) const
{
    const std::string_view text = SkipToNumber(Slice(start, kToEnd));
    int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<int32_t>;
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

float TString::ToFloat(int start) const
{
    const std::string_view text = SkipToNumber(Slice(start, kToEnd));
    // Words such as "info" and "nanny" are not numbers, though from_chars reads their beginnings as such.
    const size_t first = text.starts_with('-') ? 1 : 0;
    float value = 0.0f;
    if (first < text.size() && (IsDigitChar(static_cast<uint8_t>(text[first])) || text[first] == '.')) {
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

TString& TString::operator+=(const TString& tail)
{
    const bool joinsLastCharacter = !IsEmpty() && !tail.IsEmpty() && IsContinuation(tail.m_bytes.front());
    m_length += tail.m_length - (joinsLastCharacter ? 1 : 0);
    m_bytes += tail.m_bytes;
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const TString& text)
{
    return stream << text.View();
}

char32_t ToLowerChar(char32_t codePoint)
{
    return codePoint < 0x80 ? static_cast<char32_t>(LowerByte(static_cast<char>(codePoint))) : 0;
}

bool IsDigitChar(char32_t codePoint)
{
    return codePoint >= '0' && codePoint <= '9';
}

bool IsSpaceChar(char32_t codePoint)
{
    return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r') || codePoint == kByteOrderMark;
}

} // namespace TF50

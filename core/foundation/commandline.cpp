#include "core/foundation/commandline.h"

#include <charconv>
#include <string_view>

namespace TF50 {
namespace {

constexpr int kHexadecimal = 16;
constexpr double kMaxFrameSeconds = 3600;

/// Takes the prefix off the text if it is there.
bool Consume(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found) {
        text.remove_prefix(prefix.size());
    }
    return found;
}

/// Takes the text up to the separator off, together with the separator.
std::string_view ConsumeField(std::string_view& text, char separator)
{
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(field.size() < text.size() ? field.size() + 1 : field.size());
    return field;
}

std::string_view Unquoted(std::string_view text)
{
    return Consume(text, "\"") ? ConsumeField(text, '"') : text;
}

/// Succeeds only when the whole text is the number.
template <class Number, class... Base>
bool ReadNumber(std::string_view text, std::optional<Number>& number, Base... base)
{
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number.emplace(), base...);
    return result.ec == std::errc() && result.ptr == end;
}

void ReadOptions(std::string_view pairs, TCommandLine& line)
{
    while (!pairs.empty()) {
        std::string_view pair = ConsumeField(pairs, '&');
        const std::string_view key = ConsumeField(pair, '=');
        if (!key.empty()) {
            line.settings.emplace_back(key, pair);
        }
    }
}

/// These switches begin with "-" or "/" and ignore case.
bool ReadLoopSwitch(const TString& argument, TCommandLine& line)
{
    const TString lowerCase = argument.ToLower();
    std::string_view rest = lowerCase.View();
    if (!Consume(rest, "-") && !Consume(rest, "/")) {
        return true;
    }
    if (Consume(rest, "quitafterframe:")) {
        return ReadNumber(rest, line.quitAfterFrame);
    }
    if (Consume(rest, "constantframetime:")) {
        std::optional<double>& seconds = line.constantFrameTime;
        return ReadNumber(rest, seconds) && *seconds >= 0 && *seconds <= kMaxFrameSeconds;
    }
    if (rest == "noerrormsgboxes") {
        line.showErrorBoxes = false;
    }
    return true;
}

/// The game and its scripts learn of the mode from this setting.
void SelectHostWindowMode(TCommandLine& line)
{
    line.settings.emplace_back("activex", "1");
}

bool ReadSwitch(const TString& argument, TCommandLine& line)
{
    std::string_view rest = argument.View();
    if (rest == "--multiple") {
        line.allowMultiple = true;
    } else if (rest == "--stringtest") {
        line.settings.emplace_back("stringtest", "1");
    } else if (Consume(rest, "-wd=")) {
        line.workingFolder = Unquoted(rest);
    } else if (Consume(rest, "-url=")) {
        line.settings.emplace_back("downloadurl", rest);
    } else if (Consume(rest, "options=")) {
        ReadOptions(rest, line);
    } else if (Consume(rest, "-wnd=")) {
        SelectHostWindowMode(line);
        Consume(rest, "0x");
        return ReadNumber(rest, line.hostWindow, kHexadecimal);
    } else if (rest == "--axtest") {
        SelectHostWindowMode(line);
        line.hostTest = true;
    } else if (Consume(rest, "-host=")) {
        line.hostBrowser = Unquoted(rest);
    } else {
        return ReadLoopSwitch(argument, line);
    }
    return true;
}

} // namespace

std::optional<TCommandLine> TCommandLine::Parse(std::span<const TString> arguments, TString& error)
{
    TCommandLine line;
    for (const TString& argument : arguments) {
        if (!ReadSwitch(argument, line)) {
            error = TString::Format("The switch \"%s\" has a value that it cannot take.", argument);
            return std::nullopt;
        }
        if (!line.text.IsEmpty()) {
            line.text += " ";
        }
        line.text += argument;
    }
    return line;
}

} // namespace TF50

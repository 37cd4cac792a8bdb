#include "core/render/textures/textureoptions.h"

namespace TF50 {

std::string_view GetOptionsText(const TString& name)
{
    const size_t start = name.View().find('?');
    return start == std::string_view::npos ? std::string_view() : name.View().substr(start);
}

bool HasOption(const TString& name, std::string_view word)
{
    return GetOptionsText(name).find(word) != std::string_view::npos;
}

std::optional<TString> GetOptionValue(const TString& name, std::string_view key)
{
    const std::string_view options = GetOptionsText(name);
    const size_t start = options.find(key);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = options.substr(start + key.size());
    return TString(rest.substr(0, rest.find_first_of(",?")));
}

} // namespace TF50

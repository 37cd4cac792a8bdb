#include "core/services/metrics/computerspecs.h"

#include "core/foundation/settings.h"
#include "core/platform/computer.h"

#include <tinyxml2.h>

#include <filesystem>

namespace TF50 {
namespace {

std::filesystem::path GetSpecsPath(const TString& folder)
{
    return std::filesystem::path(folder.Str()) / "dxdiag.xml";
}

void CollectSpecs(const TString& folder)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* const root = document.NewElement("ComputerSpecs");
    document.InsertEndChild(root);
    for (const auto& [name, value] : DescribeComputer()) {
        root->InsertNewChildElement(name.c_str())->SetText(value.c_str());
    }
    document.SaveFile(GetSpecsPath(folder).c_str());
}

TString FindSpecs(const TString& folder)
{
    const std::filesystem::path path = GetSpecsPath(folder);
    std::error_code error;
    return !folder.IsEmpty() && std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

} // namespace

void HandleComputerSpecsSetting(const TString& key, const TString& folder)
{
    if (key == "collectspecs" && !folder.IsEmpty()) {
        CollectSpecs(folder);
    } else if (key == "getspecs") {
        SetSetting("specs", FindSpecs(folder));
    }
}

} // namespace TF50

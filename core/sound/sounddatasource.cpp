#include "core/sound/sounddatasource.h"

#include "core/foundation/files/filesystem.h"
#include "core/sound/oggdatasource.h"

#include <map>

namespace TF50 {
namespace {

using Registry = std::map<TString, const TSoundDataSourceBuilder*>;

Registry& Builders()
{
    static const TOggDataSourceBuilder oggBuilder;
    static Registry registry = {{"ogg", &oggBuilder}};
    return registry;
}

const TSoundDataSourceBuilder* FindBuilder(const TString& fileName)
{
    const size_t dot = fileName.View().rfind('.');
    if (dot == std::string_view::npos) {
        return nullptr;
    }
    // File names ignore case, so their extensions must too.
    const auto entry = Builders().find(TString(fileName.View().substr(dot + 1)).ToLower());
    return entry == Builders().end() ? nullptr : entry->second;
}

TString FindWithExtensionAppended(const TString& name)
{
    for (const auto& [extension, builder] : Builders()) {
        if (TString candidate = name + "." + extension; FileExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace

void RegisterSoundDataSourceBuilder(const TString& extension, const TSoundDataSourceBuilder& builder)
{
    Builders()[extension.ToLower()] = &builder;
}

std::shared_ptr<TSoundDataSource> CreateSoundDataSource(const TString& fileName, SoundStorage storage)
{
    const TString fullName = FindBuilder(fileName) ? fileName : FindWithExtensionAppended(fileName);
    const TSoundDataSourceBuilder* builder = FindBuilder(fullName);
    return builder ? builder->Create(fullName, storage) : nullptr;
}

TString FindSoundFile(const TString& name)
{
    return FileExists(name) ? name : FindWithExtensionAppended(name);
}

} // namespace TF50

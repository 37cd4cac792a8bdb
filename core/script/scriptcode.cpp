#include "core/script/scriptcode.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/files/file.h"

#include <lua.hpp>

#include <map>
#include <mutex>
#include <sstream>

namespace TF50 {

namespace {

constexpr const char* kExtension = ".lua";

int AppendBytes(lua_State*, const void* bytes, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    return 0;
}

/// Empty when the source does not compile.
std::string Compile(const TString& fileName, const std::string& source)
{
    // One state for each thread serves every compilation there: making a state for each of the scripts read
    // at start-up would cost a noticeable part of it.
    thread_local const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    std::string bytecode;
    if (lua && luaL_loadbuffer(lua.get(), source.data(), source.size(), ("@" + fileName).CStr()) == LUA_OK) {
        lua_dump(lua.get(), AppendBytes, &bytecode);
    }
    if (lua) {
        lua_settop(lua.get(), 0);
    }
    return bytecode;
}

/// Reading a script costs little beside compiling it, and comparing the text means that the cache is never
/// stale. The background loader comes here too.
std::shared_ptr<TScriptCode> GetFileCode(const TString& fileName)
{
    auto source = ReadFileText(fileName);
    if (!source) {
        return nullptr;
    }

    static std::mutex mutex;
    static std::map<TString, std::shared_ptr<TScriptCode>> cache;
    const std::scoped_lock lock(mutex);
    auto& code = cache[fileName];
    if (!code || code->GetSource() != *source) {
        code = std::make_shared<TScriptCode>(fileName, std::move(*source));
    }
    if (TAssetManager* assets = GetAssetManager()) {
        assets->AddAsset(fileName, code);
    }
    return code;
}

} // namespace

std::shared_ptr<TScriptCode> TScriptCode::Get(const TString& name, const TString& searchPath)
{
    std::istringstream templates(searchPath.Str());
    for (std::string each; std::getline(templates, each, ';');) {
        TString fileName = each;
        fileName.Replace("?", name, TStringFlags::ReplaceAll);
        auto code = fileName.EndsWith(kExtension) ? nullptr : GetFileCode(fileName + kExtension);
        if (!code) {
            code = GetFileCode(fileName);
        }
        if (code) {
            return code;
        }
    }
    return nullptr;
}

void TScriptCode::RegisterAssetType()
{
    if (TAssetManager* assets = GetAssetManager()) {
        assets->RegisterCreator(
            kExtension, [](const TString& name, bool) { return GetFileCode(StripAssetOptions(name)); });
    }
}

TScriptCode::TScriptCode(TString fileName, std::string source)
    : m_fileName(std::move(fileName)), m_source(std::move(source)), m_bytecode(Compile(m_fileName, m_source))
{
    SetLoadState(LoadState::Loaded);
}

} // namespace TF50

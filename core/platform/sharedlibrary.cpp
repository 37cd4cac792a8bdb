#include "core/platform/sharedlibrary.h"

#include "core/platform/system.h"

#include <dlfcn.h>

namespace TF50 {

bool SharedLibrary::Open(const std::filesystem::path& path)
{
    m_handle.reset(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    return m_handle != nullptr;
}

std::unique_ptr<SharedLibrary> SharedLibrary::OpenModule(const char* fileName)
{
    auto library = std::make_unique<SharedLibrary>();
    return library->Open(GetProgramPath().parent_path() / fileName) ? std::move(library) : nullptr;
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return m_handle ? dlsym(m_handle.get(), name) : nullptr;
}

void SharedLibrary::Unloader::operator()(void* handle) const
{
    dlclose(handle);
}

} // namespace TF50

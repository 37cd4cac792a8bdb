#pragma once

#include <filesystem>
#include <memory>

namespace TF50 {

/// A shared object that stays loaded for as long as this handle lives.
class SharedLibrary {
public:
    /// False when the file cannot be loaded or needs a symbol that nothing supplies.
    bool Open(const std::filesystem::path& path);

    /// Loads one of the program's own modules, which lie beside the program, on the first call for that
    /// variable; null when it cannot be loaded. The program keeps some libraries in such modules: linked in,
    /// each library would lengthen every symbol look-up that follows, of which the graphics driver makes tens
    /// of thousands at start-up.
    static std::unique_ptr<SharedLibrary> OpenModule(const char* fileName);

    /// The exported C function of that name, or null.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    struct Unloader {
        void operator()(void* handle) const;
    };

    void* FindSymbol(const char* name) const;

    std::unique_ptr<void, Unloader> m_handle;
};

} // namespace TF50

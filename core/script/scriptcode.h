#pragma once

#include "core/foundation/assets/asset.h"

#include <memory>
#include <string>

namespace TF50 {

/// A script file, compiled once and then good for any Lua state.
class TScriptCode : public TAsset {
    TF50_CLASS(TScriptCode, TAsset);

public:
    /// The code of the first file found along the search path: templates separated by ";", in which "?"
    /// stands for the name. ".lua" may be left out. Empty when there is no such file. The code is kept,
    /// and compiled again only when the file has changed.
    static std::shared_ptr<TScriptCode> Get(const TString& name, const TString& searchPath = "?");

    /// Teaches the asset manager to load ".lua" files.
    static void RegisterAssetType();

    TScriptCode(TString fileName, std::string source);

    /// The code is complete from its construction on.
    bool Load() override { return true; }

    const TString& GetFileName() const { return m_fileName; }
    const std::string& GetSource() const { return m_source; }
    /// What a Lua state loads. For a source that does not compile this is the source, so that whoever runs it
    /// gets to report the error.
    const std::string& GetChunk() const { return m_bytecode.empty() ? m_source : m_bytecode; }
    bool Compiles() const { return !m_bytecode.empty(); }

private:
    TString m_fileName;
    std::string m_source;
    std::string m_bytecode;
};

} // namespace TF50

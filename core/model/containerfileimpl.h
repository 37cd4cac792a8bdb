#pragma once

#include "core/model/containercontents.h"

namespace TF50 {

/// What both formats of container share: the name, the lists, and reading them only once.
class TContainerFileImpl : public TContainerFile {
    TF50_CLASS(TContainerFileImpl, TContainerFile);

    static constexpr std::string_view kP3dExtension = ".p3d";
    static constexpr std::string_view kDaeExtension = ".dae";

    /// The file that an asset name opens: the name without "?options" and "<contained>".
    static TString PathOf(const TString& name);

    explicit TContainerFileImpl(TString fileName) : m_fileName(std::move(fileName)) {}

    /// How the names of the contained assets begin: the path, without its extension if that is in lower case.
    TString GetBaseName() const;

    bool Load() final;
    const TString& GetFileName() const final { return m_fileName; }
    const List<TCamera>& GetCameras() final { return LoadedContents().cameras; }
    const List<TMesh>& GetMeshes() final { return LoadedContents().meshes; }
    const List<TModel>& GetModels() final { return LoadedContents().models; }
    const List<TAnimation>& GetAnimations() final { return LoadedContents().animations; }

protected:
    /// Fills the empty lists from the file and registers what they hold; false when the file is faulty.
    virtual bool Read(const TString& path, TContainerContents& contents) = 0;

    void RegisterContents() const;

private:
    const TContainerContents& LoadedContents();

    const TString m_fileName;
    TContainerContents m_contents;
    bool m_readWhole = false;
};

} // namespace TF50

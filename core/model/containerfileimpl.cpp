#include "core/model/containerfileimpl.h"

#include "core/anim/animation.h"
#include "core/model/camera.h"
#include "core/model/containedassets.h"
#include "core/model/mesh.h"
#include "core/model/model.h"

namespace TF50 {

TString TContainerFileImpl::PathOf(const TString& name)
{
    return name.View().substr(0, name.View().find_first_of("?<"));
}

TString TContainerFileImpl::GetBaseName() const
{
    const TString path = PathOf(m_fileName);
    std::string_view baseName = path;
    for (const std::string_view extension : {kDaeExtension, kP3dExtension}) {
        if (baseName.ends_with(extension)) {
            baseName.remove_suffix(extension.size());
        }
    }
    return baseName;
}

bool TContainerFileImpl::Load()
{
    // Callers hold on to the lists, so a further request must leave them as they are.
    if (m_contents.IsEmpty()) {
        m_readWhole = Read(PathOf(m_fileName), m_contents);
    }
    return m_readWhole;
}

void TContainerFileImpl::RegisterContents() const
{
    const auto registerAll = [baseName = GetBaseName()](const auto& assets) {
        for (const auto& asset : assets) {
            RegisterContainedAsset(baseName, asset);
        }
    };
    registerAll(m_contents.cameras);
    registerAll(m_contents.meshes);
    registerAll(m_contents.models);
    registerAll(m_contents.animations);
}

const TContainerContents& TContainerFileImpl::LoadedContents()
{
    EnsureLoaded();
    return m_contents;
}

} // namespace TF50

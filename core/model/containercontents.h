#pragma once

#include "core/model/containerfile.h"

namespace TF50 {

/// All that a container file holds.
struct TContainerContents {
    TContainerFile::List<TCamera> cameras;
    TContainerFile::List<TMesh> meshes;
    TContainerFile::List<TModel> models;
    TContainerFile::List<TAnimation> animations;

    bool IsEmpty() const { return cameras.empty() && meshes.empty() && models.empty() && animations.empty(); }
};

} // namespace TF50

#pragma once

#include "core/foundation/assets/asset.h"
#include "core/foundation/mat4.h"
#include "core/model/3danimationinstance.h"

#include <span>

namespace TfProtoBuf {
class Model;
}

namespace TF50 {

class TEffect;
class TMesh;

/// A named list of meshes, each with the effect that draws it.
class TModel : public TAsset {
    TF50_CLASS(TModel, TAsset);

    struct TModelMeshData {
        std::shared_ptr<TMesh> mesh;
        TString attachmentName;          ///< The node name of the bone that carries the mesh, if one does.
        std::shared_ptr<TEffect> effect; ///< Without one the mesh does not show.
        bool flag = true;                ///< Model files keep it; the engine gives it no meaning.
    };

    const TString& GetName() const { return m_name; }

    /// The matrix that the model file stores. `Draw` does not apply it.
    virtual const TMat4& GetMatrix() const = 0;

    /// How far the model as a whole moves between two times. Ours move by their bones alone.
    virtual TMat4 GetMatrixAt(float /*from*/, float /*to*/) const { return {}; }

    /// Draws inside the renderer's 3D mode, posed by the blend of `instances`. `entries` is `GetMeshData()`,
    /// or a changed copy of it that gives this drawing other effects or meshes.
    virtual void Draw(std::span<const TModelMeshData> entries, T3dAnimationInstances instances,
                      const TMat4& world) = 0;

    virtual std::span<TModelMeshData> GetMeshData() = 0;
    /// The first entry whose mesh has that name, or null.
    virtual TModelMeshData* FindMeshData(const TString& meshName) = 0;

    virtual void SaveToProto(TfProtoBuf::Model& message) const = 0;

protected:
    explicit TModel(TString name) : m_name(std::move(name)) {}

private:
    const TString m_name;
};

} // namespace TF50

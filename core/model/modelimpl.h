#pragma once

#include "core/model/model.h"

#include <vector>

namespace TF50 {

/// A model whose meshes all stand still in its own space.
class TModelImpl : public TModel {
    TF50_CLASS(TModelImpl, TModel);

    bool Load() override { return true; }
    const TMat4& GetMatrix() const override { return m_matrix; }
    void Draw(std::span<const TModelMeshData> entries, T3dAnimationInstances instances,
              const TMat4& world) override;
    std::span<TModelMeshData> GetMeshData() override { return m_entries; }
    TModelMeshData* FindMeshData(const TString& meshName) override;
    void SaveToProto(TfProtoBuf::Model& message) const override;

protected:
    TModelImpl(TString name, std::vector<TModelMeshData> entries, const TMat4& matrix);

    /// Draws one mesh, whose effect is already current.
    virtual void DrawEntry(const TModelMeshData& entry) const;

private:
    std::vector<TModelMeshData> m_entries;
    TMat4 m_matrix;
};

/// The mesh that has been registered as a part of that container, or empty. Loads nothing.
std::shared_ptr<TMesh> FindContainerMesh(const TString& baseName, const TString& meshName);

/// The entries of a model's message, without those whose mesh the container lacks.
std::vector<TModel::TModelMeshData> BuildMeshDataList(const TString& baseName,
                                                      const TfProtoBuf::Model& message);

} // namespace TF50

#pragma once

#include "core/model/modelimpl.h"
#include "core/model/skeleton.h"

#include <optional>

namespace TF50 {

/// A model that its own skeleton poses before each drawing. Without a skeleton it stands still.
class TSkinnedModel final : public TModelImpl {
    TF50_CLASS(TSkinnedModel, TModelImpl);

    /// Copies the skeleton, which may be null.
    TSkinnedModel(TString name, const TSkeleton* skeleton, std::vector<TModelMeshData> entries,
                  const TMat4& matrix);

    /// In the pose of the last drawing; null when the model has none.
    const TSkeleton* GetSkeleton() const { return m_skeleton ? &*m_skeleton : nullptr; }

    void Draw(std::span<const TModelMeshData> entries, T3dAnimationInstances instances,
              const TMat4& world) override;
    void SaveToProto(TfProtoBuf::Model& message) const override;

private:
    void DrawEntry(const TModelMeshData& entry) const override;

    std::optional<TSkeleton> m_skeleton;
};

/// Builds a model and registers it as a part of its container, whose meshes must have been built before.
std::shared_ptr<TSkinnedModel> CreateSkinnedModelFromProto(const TString& baseName,
                                                           const TfProtoBuf::Model& message);

} // namespace TF50

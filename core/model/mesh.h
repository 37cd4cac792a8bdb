#pragma once

#include "core/foundation/assets/asset.h"
#include "core/render/vertex.h"

#include <span>

namespace TfProtoBuf {
class Mesh;
}

namespace TF50 {

/// A named, indexed list of vertices that are either lit or coloured. It is complete once constructed.
class TMesh : public TAsset {
    TF50_CLASS(TMesh, TAsset);

    const TString& GetName() const { return m_name; }
    bool Load() override { return true; }

    /// Draws with the renderer's current effect and matrices.
    virtual void Draw() const = 0;

    virtual std::span<const uint16_t> GetIndices() const = 0;
    size_t GetIndexCount() const { return GetIndices().size(); }

    /// One of these two is empty.
    virtual std::span<const TLitVertex> GetLitVertices() = 0;
    virtual std::span<const TColoredVertex> GetColouredVertices() = 0;
    virtual size_t GetVertexCount() const = 0;

    /// Only a static mesh fills this message; a skinned one has a message of its own.
    virtual void SaveToProto(TfProtoBuf::Mesh& /*message*/) const {}

protected:
    explicit TMesh(TString name) : m_name(std::move(name)) { SetLoadState(LoadState::Loaded); }

private:
    const TString m_name;
};

} // namespace TF50

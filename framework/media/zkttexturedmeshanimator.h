#pragma once

#include "framework/object.h"

#include <memory>

namespace ZKT::Core {

class ZktTexturedMesh;

/// Moves the vertices of a mesh, for as long as its owner updates it.
class ZktTexturedMeshAnimator {
public:
    virtual ~ZktTexturedMeshAnimator() = default;

    virtual void Update() = 0;
    virtual void Configure(const TLuaTable& /*settings*/) {}

protected:
    explicit ZktTexturedMeshAnimator(std::shared_ptr<ZktTexturedMesh> mesh) : m_mesh(std::move(mesh)) {}

    ZktTexturedMesh& GetMesh() const { return *m_mesh; }

private:
    const std::shared_ptr<ZktTexturedMesh> m_mesh;
};

} // namespace ZKT::Core

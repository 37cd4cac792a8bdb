#pragma once

#include "core/render/renderer.h"

namespace TF50 {

/// Replaces the renderer's world matrix for a scope.
class WorldMatrixScope {
public:
    explicit WorldMatrixScope(const TMat4& world) { TRenderer::Instance().SetWorldMatrix(world); }
    ~WorldMatrixScope() { TRenderer::Instance().SetWorldMatrix(m_previous); }
    WorldMatrixScope(const WorldMatrixScope&) = delete;
    WorldMatrixScope& operator=(const WorldMatrixScope&) = delete;

private:
    const TMat4 m_previous = TRenderer::Instance().GetWorldMatrix();
};

} // namespace TF50

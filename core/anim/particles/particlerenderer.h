#pragma once

#include "core/foundation/tstring.h"
#include "core/foundation/vec.h"

#include <memory>
#include <span>

namespace TF50 {

class TParticleCollection;
class TTexture;

/// Draws the particles of one system. It decides what the first floats of every particle are.
class TParticleRenderer {
public:
    virtual ~TParticleRenderer() = default;

    virtual void Draw(const TVec3& origin, float alpha, const TParticleCollection& particles) = 0;
    virtual void SetTexture(std::shared_ptr<TTexture> texture) = 0;
    /// Takes one to four values. An unknown option is ignored.
    virtual void SetOption(const TString& name, std::span<const float> values) = 0;

    /// What the renderer's members hold in a new particle.
    virtual std::span<const float> GetDefaults() const = 0;
    /// The Lua text that allocates those members.
    virtual const char* GetMemberScript() const = 0;
};

} // namespace TF50

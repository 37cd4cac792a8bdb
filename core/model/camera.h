#pragma once

#include "core/foundation/assets/asset.h"
#include "core/foundation/mat4.h"

namespace TfProtoBuf {
class Camera;
}

namespace TF50 {

/// A named matrix out of a model file. Handing it to the renderer is up to the caller.
class TCamera : public TAsset {
    TF50_CLASS(TCamera, TAsset);

    /// A new camera whose matrix is the identity.
    static std::shared_ptr<TCamera> Create(TString name);

    const TString& GetName() const { return m_name; }

    virtual const TMat4& GetMatrix() const = 0;
    virtual void SetMatrix(const TMat4& matrix) = 0;
    virtual void SaveToProto(TfProtoBuf::Camera& message) const = 0;

protected:
    explicit TCamera(TString name);

private:
    const TString m_name;
};

/// Builds a camera and registers it as a part of its container.
std::shared_ptr<TCamera> CreateCameraFromProto(const TString& baseName, const TfProtoBuf::Camera& message);

} // namespace TF50

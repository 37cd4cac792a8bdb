#include "core/model/camera.h"

#include "core/model/containedassets.h"
#include "core/model/geometrymessages.h"
#include "core/model/proto/camera.pb.h"

namespace TF50 {
namespace {

class TCameraImpl final : public TCamera {
    TF50_CLASS(TCameraImpl, TCamera);

    explicit TCameraImpl(TString name) : TCamera(std::move(name)) {}

    bool Load() override { return true; }
    const TMat4& GetMatrix() const override { return m_matrix; }
    void SetMatrix(const TMat4& matrix) override { m_matrix = matrix; }

    void SaveToProto(TfProtoBuf::Camera& message) const override
    {
        message.set_name(GetName().Str());
        Mat4ToProto(m_matrix, *message.mutable_matrix());
    }

private:
    TMat4 m_matrix;
};

} // namespace

std::shared_ptr<TCamera> TCamera::Create(TString name)
{
    return std::make_shared<TCameraImpl>(std::move(name));
}

TCamera::TCamera(TString name) : m_name(std::move(name))
{
    SetLoadState(LoadState::Loaded);
}

std::shared_ptr<TCamera> CreateCameraFromProto(const TString& baseName, const TfProtoBuf::Camera& message)
{
    const auto camera = TCamera::Create(message.name());
    camera->SetMatrix(ProtoToMat4(message.matrix()));
    return RegisterContainedAsset(baseName, camera);
}

} // namespace TF50

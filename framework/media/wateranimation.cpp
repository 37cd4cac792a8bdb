#include "framework/media/wateranimation.h"

#include "core/foundation/platform.h"
#include "core/script/luatable.h"
#include "framework/media/zkttexturedmesh.h"

#include <cmath>

namespace ZKT::Core {
namespace {

constexpr float kFixedPhaseStep = 0.075f;
constexpr WaterSettings kRoughWater{.displacementX = 6, .displacementY = 2, .factor2 = 2};

} // namespace

WaterAnimation::WaterAnimation(std::shared_ptr<ZktTexturedMesh> mesh, const WaterSettings& settings)
    : ZktTexturedMeshAnimator(std::move(mesh)), m_settings(settings), m_lastTime(TPlatform::GetTimer())
{
}

void WaterAnimation::Update()
{
    const uint32_t now = TPlatform::GetTimer();
    const uint32_t elapsed = now - m_lastTime;
    if (std::cmp_less(elapsed, m_settings.delayMs)) {
        return;
    }
    m_phase += m_settings.timeDependent ? static_cast<float>(elapsed) / 1000 : kFixedPhaseStep;
    m_lastTime = now;
    MoveVertices();
}

void WaterAnimation::Configure(const TLuaTable& settings)
{
    m_settings.factor1 = settings.GetInt("Factor1", kRoughWater.factor1);
    m_settings.factor2 = settings.GetInt("Factor2", kRoughWater.factor2);
    m_settings.displacementX = settings.GetInt("DisplacementX", kRoughWater.displacementX);
    m_settings.displacementY = settings.GetInt("DisplacementY", kRoughWater.displacementY);
    m_settings.delayMs = settings.GetInt("Delay", kRoughWater.delayMs);
}

void WaterAnimation::MoveVertices()
{
    ZktTexturedMesh& mesh = GetMesh();
    const int diagonalsPerWave = m_settings.factor2 != 0 ? m_settings.factor2 : 1;
    for (int row = 1; row < mesh.GetRows() - 1; ++row) {
        for (int column = 1; column < mesh.GetColumns() - 1; ++column) {
            const int wave = (row + column) / diagonalsPerWave;
            const double angle = double{m_phase} * m_settings.factor1 + wave;
            TVec3& position = mesh.GetVertex(column, row).position;
            position.x += static_cast<float>(std::trunc(std::cos(angle) * m_settings.displacementX));
            position.y += static_cast<float>(std::trunc(std::sin(angle) * m_settings.displacementY));
        }
    }
}

} // namespace ZKT::Core

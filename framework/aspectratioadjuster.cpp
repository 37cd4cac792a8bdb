#include "framework/aspectratioadjuster.h"

#include "core/foundation/log.h"
#include "core/foundation/numeric.h"

namespace ZKT::Core {

using namespace TF50;

AspectRatioAdjuster& AspectRatioAdjuster::Instance()
{
    static AspectRatioAdjuster adjuster;
    return adjuster;
}

void AspectRatioAdjuster::SetToFullsceen(int displayWidth, int displayHeight, int gameWidth, int gameHeight)
{
    const auto width = static_cast<float>(gameWidth);
    const float displayAspect = static_cast<float>(displayWidth) / static_cast<float>(displayHeight);
    const float gameAspect = width / static_cast<float>(gameHeight);
    m_scale = gameAspect < displayAspect ? gameAspect / displayAspect : 1.0f;
    m_xOffset = Truncate((width - width * m_scale) * 0.5f + 0.5f);

    Log("[ZKT]: AspectRatioAdjuster::SetToFullsceen [iDisplayWidth: %d]", displayWidth);
    Log("[ZKT]: AspectRatioAdjuster::SetToFullsceen [iDisplayHeight: %d]", displayHeight);
    Log("[ZKT]: AspectRatioAdjuster::SetToFullsceen [ScaleFactorX: %.4f]", m_scale);
    Log("[ZKT]: AspectRatioAdjuster::SetToFullsceen [ClientAreaOffsetInX: %.4f]", m_xOffset);
}

void AspectRatioAdjuster::Reset()
{
    *this = {};
}

std::optional<PixelSize> GetCurrentDisplaySize()
{
    const std::optional<PixelSize> size = GetDesktopSize();
    if (size) {
        Log("[ZKT]: [current display] [%i x %i]", size->width, size->height);
    }
    return size;
}

} // namespace ZKT::Core

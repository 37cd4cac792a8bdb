#include "core/foundation/mousecursor.h"

#include "core/foundation/log.h"
#include "core/platform/displaywindow.h"
#include "core/render/textures/texture.h"
#include "core/render/textures/texturelock.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace TF50 {
namespace {

/// Rows without padding; empty when the texture's pixels cannot be had.
std::vector<uint32_t> CopyPixels(TTexture& texture)
{
    std::vector<uint32_t> pixels;
    if (const TTextureLock lock(texture, LockMode::ReadOnly); lock) {
        for (int y = 0; y < lock->height; ++y) {
            std::ranges::transform(lock->Row(y), std::back_inserter(pixels), &TColor32::value);
        }
    }
    return pixels;
}

} // namespace

void TMouseCursor::SetTexture(std::shared_ptr<TTexture> texture, TPoint hotSpot)
{
    const bool isOnShow = !m_shape && texture == m_texture && hotSpot == m_hotSpot;
    m_texture = std::move(texture);
    m_hotSpot = hotSpot;
    if (!m_texture) {
        SetShape(m_shape.value_or(SystemCursor::Arrow));
    } else if (!isOnShow) {
        ShowTexture();
    }
}

void TMouseCursor::UseTexture(bool use)
{
    if (std::exchange(m_useTexture, use) == use) {
        return;
    }
    if (use && m_texture && m_shape) {
        ShowTexture();
    }
    m_window.ShowCursor(use || m_shape);
}

void TMouseCursor::SetShape(SystemCursor shape)
{
    if (std::exchange(m_shape, shape) != shape) {
        m_window.SetSystemCursor(shape);
        m_window.ShowCursor(true);
    }
}

void TMouseCursor::ShowTexture()
{
    const PixelSize size{m_texture->GetWidth(), m_texture->GetHeight()};
    if (m_window.SetImageCursor(CopyPixels(*m_texture), size, m_hotSpot.x, m_hotSpot.y)) {
        m_shape.reset();
    } else {
        WriteLog("ERROR setting cursor: Cursor surface null.");
    }
}

} // namespace TF50
